// Friends, referrals and challenges, between the real game and other players who speak to the back
// end and the relay directly.
#include <gmock/gmock.h>

#include <list>

#include "engine/draw/text.h"
#include "engine/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_navigation.h"
#include "net/relay_view.h"
#include "online/friends/friend_ui_element.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"
#include "protocol/records/progress_calls.h"
#include "support/game_rig.h"
#include "support/log_capture.h"
#include "support/main_menu.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Sets the game's own menu beside scripted players on one test server, and checks friendships,
// gifts and challenges from both ends. A Peer has no screen: it sends requests and relay messages
// directly and notes the challenge messages it hears. The Friends fixture steps the game and polls
// its peers in turn, so a test acts, lets time run, and then compares the rows shown, the server's
// data and what the peer heard. Challenges adds a registered Ann with Bob as her friend, and
// helpers that open a challenge in either direction.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// Another player, who notes the challenge messages that reach them.
struct Peer : TestClient {
  Peer(const TestServer& server, const std::string& name) : TestClient(server.Connect()) {
    SignIn("the device of " + name);
    Ask(request::SetDisplayName{name});
    Register(name);
    // The handlers are bound to this object's address, so a Peer must not be moved or copied once
    // built.
    view.On("ReceiveChallenge", this, &Peer::ReceiveChallenge);
    view.On("ChallengeAccepted", this, &Peer::ChallengeAccepted);
    view.On("AckChallenge", this, &Peer::AckChallenge);
    view.On("ChallengeWithdrawn", this, &Peer::ChallengeWithdrawn);
  }

  void EnterLobby() {
    Relay().Connect(PlayerDataManager::gameVersion());
    // A peer may still be in a room from an earlier step. It has to be back in the lobby before it
    // can join another.
    Relay().LeaveRoom();
    WaitUntil([this] { return Relay().InLobby(); });
  }
  void Enter(const std::string& room, int seats = 2) {
    EnterLobby();
    Relay().JoinOrCreateRoom(room, {.maxPlayers = seats});
    WaitUntil([this] { return Relay().InRoom(); });
  }
  // Polls first, so that the list of other players reflects the latest arrivals and departures.
  // The message goes to everyone else in the room, and to nobody if the peer is alone.
  void Say(const std::string& message, const auto&... arguments) {
    connection->Poll();
    for (const RelayPlayer& player : Relay().OtherPlayers()) {
      view.CallPlayer(player, message, arguments...);
    }
  }
  // Empties the notes as it returns them, so an expectation covers just what came since the last
  // call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  void ReceiveChallenge(const std::string& name) { heard.push_back("challenge by " + name); }
  void ChallengeAccepted() { heard.push_back("accepted"); }
  void AckChallenge(const std::string& room) { heard.push_back("room " + room); }
  void ChallengeWithdrawn() { heard.push_back("withdrawn"); }

  RelayView view{Relay(), "GameMenu"};
  std::vector<std::string> heard;
};

class Friends : public testing::Test {
 protected:
  // The initialisers rely on the order of the members: server, faults and game are built before
  // menu, and the player's id is read once the main menu is up.
  Friends() : menu(&EnterMainMenu(game)), me(Profile().backendPlayerId) {}

  Peer& AddPeer(const std::string& name) { return peers.emplace_back(server, name); }
  // Writes the friendship to both accounts on the server, without a request or an answer. An open
  // list does not learn of it from here.
  Peer& AddFriend(const std::string& name) {
    Peer& peer = AddPeer(name);
    server.PlayerWithId(me).AddFriend(peer.Id());
    server.PlayerWithId(peer.Id()).AddFriend(me);
    return peer;
  }

  // The game knows nothing of the peers, so they are polled after each frame. Without this their
  // handlers would not run while the game waits for an answer.
  void Run(double seconds = 0.6) {
    for (double passed = 0; passed < seconds; passed += game.frameSeconds) {
      game.Step();
      for (Peer& peer : peers) peer.connection->Poll();
    }
  }
  void Tap(const Target& target) {
    game.Tap(target);
    Run();
  }
  void OpenTab(const std::string& tab) {
    if (!game.IsOn("FriendsPopup")) Tap(menu->friendsButton);
    Tap(tab + "Tab");
  }
  // By the Enter key, or by the button beside the field.
  void Submit(const char* field, const std::string& text, const char* button = nullptr) {
    // A name that was refused may still stand in the field, and typing would add to it.
    game.Find<TextField>(field)->SetText({});
    game.Tap(field);
    game.Type(text);
    button ? game.Tap(button) : game.PressKey(Key::Enter);
    Run();
  }
  void Dismiss(const char* term) {
    // A term without a translation would give an empty text, and looking for that on the screen
    // would prove nothing.
    ASSERT_THAT(Translate(term), testing::Not(IsEmpty()));
    EXPECT_TRUE(game.Shows(Translate(term))) << term;
    Tap("MessagePopup/Ok");
  }

  // From the top: each row's name and status, and "!" where its main button works.
  std::vector<std::string> Rows(const char* list = "FriendList") {
    std::vector<std::string> rows;
    for (Node* node : game.Find<ScrollView>(list)->content->Children()) {
      const auto* row = node->Get<FriendUIElement>();
      // Requests have no status label and friends do, so a row reads "Bob!" for a request, "Bob
      // Offline" for a friend and "Ready Online!" for one who can be challenged.
      rows.push_back(row->userLabel->GetText() +
                     (row->statusLabel ? " " + row->statusLabel->GetText() : "") +
                     (row->actionButton->TakesClicks() ? "!" : ""));
    }
    return rows;
  }
  bool IsSpinning() { return menu->blockingOverlay()->isSpinning; }
  int PacksShown() {
    // The counter is hidden when there is nothing to count, so hidden reads as 0.
    return menu->unopenedPacksCounter->IsActive()
               ? std::stoi(menu->unopenedPacksCounter->label->GetText())
               : 0;
  }

  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  // Connections go through the shared faults, so a test can fail, rewrite or cut them. Battle is
  // an empty scene under the real name: a duel's start can be seen without a match being run.
  GameRig game{{.connect = [this](const auto&) { return server.Connect(faults); },
                .extraScenes = {{"Battle", [](Node*) {}}}}};
  Ref<GameMenuManager> menu;
  std::string me;
  // A list, because adding a peer must not move the earlier ones: tests keep references to them
  // and their handlers hold their addresses.
  std::list<Peer> peers;
};

TEST_F(Friends, AGuestSeesTheProfileAndIsAskedToRegisterForTheRest) {
  // Position counts from 0, so it is shown as place 1.
  Profile().onlineHighestPosition = {.Position = 0, .Season = 2, .Rating = 1480};
  OpenTab("Profile");
  EXPECT_TRUE(game.Shows("Season: 2") && game.Shows("Rating: 1480") && game.Shows("Place: 1"));
  EXPECT_FALSE(game.IsOn("LegendPoints"));
  EXPECT_TRUE(game.Shows(Translate("MainMenu/Leagues/Tier5")));

  // Forgets the requests made so far. The two closed tabs must then send none for a guest.
  faults->requests.clear();
  for (const std::string tab : {"Friends", "Referrals"}) {
    OpenTab(tab);
    EXPECT_TRUE(game.IsOn(tab + "Page/MustRegister"));
    EXPECT_FALSE(game.IsOn("FriendName") || game.IsOn("ReferrerName") || game.IsOn("ProfilePage"));
  }
  EXPECT_THAT(faults->requests, IsEmpty());
}

TEST_F(Friends, ARequestIsDeclinedThenAcceptedAndTheFriendRemoved) {
  RegisterPlayer(game, "Ann");
  Peer& bob = AddPeer("Bob");
  OpenTab("Friends");
  EXPECT_TRUE(game.IsOn("NoFriends"));
  {
    const LogCapture complaints(LogLevel::Warning);  // A name typed wrong is no fault.
    // The cases build on each other: an unknown name, the player's own address, a request that
    // succeeds, and the same player again while that request is still open. They alternate between
    // the button and the Enter key.
    for (const auto& [name, answer, button] :
         {std::tuple{"Nobody", "BackendErrors/AccountNotFound", "Invitation/Invite"},
          {"Ann@example.org", "BackendErrors/Unknown", nullptr},
          {"Bob", "MainMenu/Friends/RequestSuccesful", "Invitation/Invite"},
          {"Bob@example.org", "BackendErrors/Unknown", nullptr}}) {
      SCOPED_TRACE(name);
      Submit("FriendName", name, button);
      Dismiss(answer);
    }
    EXPECT_THAT(complaints.Lines(), IsEmpty());
  }

  // Bob's refusal clears the open request, which is why the next one to him succeeds.
  bob.Call("updateFriendRequest", FriendRequestAnswer{me, false});
  Submit("FriendName", "Bob@example.org");
  Dismiss("MainMenu/Friends/RequestSuccesful");
  bob.Ask(request::AddFriend{me});
  bob.Call("updateFriendRequest", FriendRequestAnswer{me, true});
  // Long enough for the game to fetch the player's data again by itself. The popup is then closed
  // and reopened to show the new friend.
  Run(45);
  Tap("FriendsPopup/Close");
  Tap(menu->friendsButton);
  EXPECT_THAT(Rows(), ElementsAre("Bob Offline"));
  EXPECT_THAT(Profile().friendsRequestsSent, IsEmpty());
  Submit("FriendName", "Bob");
  Dismiss("BackendErrors/AlreadyFriends");

  Tap("Friend/Remove");
  // The back key answers the confirmation with no, so Bob must still be listed.
  game.PressKey(Key::Back);
  Run();
  EXPECT_THAT(Rows(), ElementsAre("Bob Offline"));
  Tap("Friend/Remove");
  Tap("ConfirmationPopup/Ok");
  EXPECT_THAT(Rows(), IsEmpty());
  // Removal is one-sided: Ann no longer has Bob, but his own list still holds her.
  EXPECT_FALSE(server.PlayerWithId(me).HasFriend(bob.Id()));
  EXPECT_TRUE(server.PlayerWithId(bob.Id()).HasFriend(me));
}

TEST_F(Friends, RequestsAreAnsweredAndAFailureChangesNothing) {
  RegisterPlayer(game, "Ann");
  AddPeer("Bob").Call("sendFriendRequest", me);
  AddPeer("Cat").Call("sendFriendRequest", me);
  Run(45);
  EXPECT_EQ(menu->friendsCounter->label->GetText(), "2");
  // The list of friends fails to load, yet the requests must still be shown.
  faults->Next("GetFriendsList", Fault::Fail);
  OpenTab("Friends");
  // The order of the two requests is not fixed, so it is noted here and the later checks use it.
  const std::vector<std::string> asking = Rows();
  ASSERT_THAT(asking, testing::UnorderedElementsAre("Bob!", "Cat!"));

  faults->Next("updateFriendRequest", Fault::Fail);
  Tap("Request/Accept");
  Dismiss("BackendErrors/ServiceUnavailable");
  EXPECT_EQ(Rows(), asking);

  Tap("Request/Accept");
  EXPECT_FALSE(IsSpinning());
  // If the rows were "Bob!" and "Cat!", accepting the top one gives "Cat!" and then "Bob Offline".
  // Both names have three letters, so substr(0, 3) cuts off just the mark.
  EXPECT_THAT(Rows(), ElementsAre(asking[1], asking[0].substr(0, 3) + " Offline"));
  Tap("Request/Decline");
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(server.PlayerWithId(me).Friends().size(), 1u);
  EXPECT_FALSE(menu->friendsCounter->IsActive() || game.IsOn("FriendsTab/Count"));
}

TEST_F(Friends, PresenceOrdersTheListAndFollowsTheFriends) {
  RegisterPlayer(game, "Ann");
  // Four states: never connected, in a battle room, in the lobby, and waiting in the room named
  // after the player's own id. Only the last can be challenged.
  AddFriend("Away");
  AddFriend("Busy").Enter("BattleRoom_1");
  AddFriend("Idle").EnterLobby();
  Peer& home = AddFriend("Ready");
  home.Enter(home.Id());
  OpenTab("Friends");
  const std::vector<std::string> rows = Rows();
  EXPECT_THAT(rows, testing::UnorderedElementsAre("Busy Playing", "Idle Online", "Ready Online!",
                                                  "Away Offline"));
  EXPECT_EQ(rows.back(), "Away Offline");

  home.Relay().Disconnect();
  // Nothing is tapped here: the open list must notice the lost connection by itself within this
  // time.
  Run(21);
  EXPECT_THAT(Rows(), testing::Contains("Ready Offline"));
  // The player, too, waits in a room named after her own id, which is where a challenger finds
  // her.
  EXPECT_EQ(menu->relayManager->relay->Room()->name, me);
}

// No account has more than 200 friends, nor a name of more than 100 bytes. A list beyond either is
// refused whole, and the rows of the last one stay.
TEST_F(Friends, AListOfFriendsThatNoAccountHoldsIsRefusedAndTheRowsStay) {
  RegisterPlayer(game, "Ann");
  AddFriend("Bob");
  OpenTab("Friends");
  ASSERT_THAT(Rows(), ElementsAre("Bob Offline"));

  const auto stranger = [](int number) {
    return Json{{"playerId", fmt::format("stranger {}", number)}, {"displayName", "Stranger"}};
  };
  // Each claim breaks one limit by one: Bob and 200 strangers make 201 friends, and a name of 101
  // bytes comes in a list of two.
  const std::function<void(Json&)> claims[] = {
      [&](Json& list) {
        for (int i = 0; i < 200; ++i) list.push_back(stranger(i));
      },
      [&](Json& list) {
        list.push_back(stranger(0));
        list.back()["displayName"] = std::string(101, 'x');
      },
  };
  for (const auto& claim : claims) {
    faults->Rewrite("GetFriendsList", claim);
    // Leaving the tab and coming back makes the game ask for the list again, and that answer is
    // the one rewritten.
    OpenTab("Profile");
    OpenTab("Friends");
    Run(1);
    EXPECT_THAT(Rows(), ElementsAre("Bob Offline"));
    EXPECT_FALSE(IsSpinning());
  }
}

// The back end lists at most 100 players as waiting for an answer, so a longer list is refused and
// the one known before stays.
TEST_F(Friends, ALongerListOfRequestsThanTheBackEndKeepsIsRefused) {
  RegisterPlayer(game, "Ann");
  AddPeer("Bob").Call("sendFriendRequest", me);
  Run(45);
  ASSERT_EQ(menu->friendsCounter->label->GetText(), "1");

  faults->Rewrite("GetUserData", [](Json& values) {
    std::vector<std::string> crowd;
    // One more than the 100 allowed. The list travels as a text of JSON inside the player's
    // values, hence the double conversion below.
    for (int i = 0; i < 101; ++i) crowd.push_back(fmt::format("stranger {}", i));
    values["pendingFriendsRequest"] = JsonText(ToJson(crowd));
  });
  Run(45);
  EXPECT_EQ(Profile().pendingFriendRequests.size(), 1u);
  EXPECT_EQ(menu->friendsCounter->label->GetText(), "1");
}

TEST_F(Friends, AReferrerIsNamedOnceAndGiftsAreCollectedOnce) {
  RegisterPlayer(game, "Ann");
  // Only the id is kept, since the peers are cleared before the restart.
  const std::string bob = AddPeer("Bob").Id();
  menu->UpdateUnopenedPacksCounter();
  const int packs = PacksShown();
  // Marks Cat as already named on this device, so naming Cat again is turned down for the device's
  // sake.
  Profile().SaveReferralData("Cat");
  OpenTab("Referrals");
  for (const auto& [name, answer, button] :
       {std::tuple<const char*, const char*, const char*>{
            "Cat", "MainMenu/Friends/ReferralsRejectedDevice", nullptr},
        {"Ann", "BackendErrors/Unknown", "SendReferral/Send"},
        {"Bob", "MainMenu/Friends/RequestSuccesful", "SendReferral/Send"}}) {
    Submit("ReferrerName", name, button);
    Dismiss(answer);
  }
  EXPECT_FALSE(game.IsOn("SendReferral"));
  // The size of a gift is measured and not assumed, and the later counts are multiples of it.
  const int gift = PacksShown() - packs;
  EXPECT_GT(gift, 0);
  EXPECT_FALSE(peers.back().Call("collectReferralGift", me).error);

  // Dan's request carries a false name, but the row below must show the name of his account.
  AddPeer("Dan").Call("sendReferralRequest", ReferralArgs{me, "Forged"});
  const std::string eve = AddPeer("Eve").Id();
  peers.back().Call("sendReferralRequest", ReferralArgs{me, "Eve"});
  // A player can name one referrer: Eve has named Ann, so naming Bob as well is an error.
  EXPECT_TRUE(peers.back().Call("sendReferralRequest", ReferralArgs{bob, "Eve"}).error);
  peers.clear();
  game.Restart();
  // The restart builds a new menu, so the reference has to be set again before OpenTab uses it.
  menu = &WaitForMainMenu(game);
  OpenTab("Referrals");
  EXPECT_THAT(Rows("GiftList"), ElementsAre("Dan!", "Eve!"));
  Tap("Gift/Collect");
  // Two gifts by now: one for naming Bob and one collected for Dan.
  EXPECT_EQ(PacksShown(), packs + 2 * gift);

  // The other one has been collected elsewhere, so the function refuses.
  server.PlayerWithId(me).ReadOnlyData().SetText("PendingReferralGifts", "[]");
  Tap("Gift/Collect");
  // The game still lists Eve while the server no longer does. A refused collection must leave row,
  // profile and packs as they were.
  EXPECT_THAT(Rows("GiftList"), ElementsAre("Eve!"));
  EXPECT_THAT(Profile().pendingReferralGifts, ElementsAre(eve));
  EXPECT_EQ(PacksShown(), packs + 2 * gift);
  EXPECT_FALSE(IsSpinning());
}

class Challenges : public Friends {
 protected:
  Challenges() { RegisterPlayer(game, "Ann"); }

  // Bob has to wait in the room of his own id or the button would not work. A third seat leaves
  // room for an onlooker.
  void ChallengeBob(int seats = 2) {
    bob.Enter(bob.Id(), seats);
    if (!game.IsOn("FriendList")) OpenTab("Friends");
    Tap("Friend/Challenge");
    ASSERT_THAT(bob.Heard(), ElementsAre("challenge by Ann"));
  }
  // Whatever name the challenge carries, the game shows the challenger's own.
  void BeChallenged() {
    // The reverse of ChallengeBob: here Bob comes to the player's room and speaks first.
    bob.Enter(me);
    bob.Say("ReceiveChallenge", "Your best friend");
    Run();
    ASSERT_TRUE(game.Shows("Bob challenges you"));
  }
  // The time lets the game return to its own room. After that no popup, spinner or challenger may
  // be left over, or the next challenge would start from a wrong state.
  void ExpectIdleAtHome() {
    Run(1.5);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(game.IsOn("ChallengePopup") || MatchContext::challenger || IsSpinning());
    EXPECT_FALSE(menu->animFlag || menu->popupOpen);
    const RelayRoom* room = menu->relayManager->relay->Room();
    EXPECT_TRUE(room && room->name == me);
  }
  // The challenger is known by player id, not by display name.
  void ExpectDuelWithBob() {
    game.WaitForScene("Battle", 3);
    EXPECT_EQ(MatchContext::playMode, PlayModes::Casual);
    ASSERT_TRUE(MatchContext::challenger);
    EXPECT_EQ(MatchContext::challenger->name, bob.Id());
  }

  // Initialised before the constructor's body, so Bob is already a friend when Ann registers.
  Peer& bob = AddFriend("Bob");
};

TEST_F(Challenges, AnAcceptedChallengeLeadsToTheRoomThatTheChallengerNamed) {
  ChallengeBob();
  EXPECT_FALSE(game.IsOn("FriendsPopup") || game.IsOn("ChallengePopup/Accept"));
  bob.Say("ChallengeAccepted");
  // Brief, so that the room's name is compared with what Bob was told before the wait for the
  // battle.
  Run(0.1);
  EXPECT_THAT(MatchContext::challengeRoomName, StartsWith("Ann" + bob.Id()));
  EXPECT_THAT(bob.Heard(), ElementsAre("room " + MatchContext::challengeRoomName));
  ExpectDuelWithBob();
}

TEST_F(Challenges, OnceAcknowledgedNothingTakesTheChallengerAway) {
  Tap("Settings");
  BeChallenged();
  EXPECT_FALSE(game.IsOn("SettingsPopup") || game.IsOn("ChallengePopup/Cancel"));
  Tap("ChallengePopup/Accept");
  EXPECT_THAT(bob.Heard(), ElementsAre("accepted"));
  // The first acknowledgement counts. The second room, the withdrawal and Bob's leaving come too
  // late to change anything, so the room ends in 7 and not in 8.
  bob.Say("AckChallenge", "Bob" + me + "7");
  bob.Say("AckChallenge", "Bob" + me + "8");
  bob.Say("ChallengeWithdrawn");
  bob.Relay().LeaveRoom();
  ExpectDuelWithBob();
  EXPECT_EQ(MatchContext::challengeRoomName, "Bob" + me + "7");
}

TEST_F(Challenges, EveryOtherEndLeavesBothRolesIdleAtHome) {
  struct Ending {
    const char* name;
    std::function<void()> happen;
    // True where the player's side ends the challenge, and false where Bob ends it himself or the
    // connection is cut.
    bool bobIsTold;
  };
  const std::vector<Ending> endings{
      {"the button",
       [&] {
         // The challenger's popup has Cancel and the challenged player's has Reject, so one entry
         // serves both roles.
         Tap(game.IsOn("ChallengePopup/Cancel") ? "ChallengePopup/Cancel"
                                                : "ChallengePopup/Reject");
       },
       true},
      {"the back key", [&] { game.PressKey(Key::Back); }, true},
      {"a withdrawal", [&] { bob.Say("ChallengeWithdrawn"); }, false},
      {"a leave", [&] { bob.Relay().LeaveRoom(); }, false},
      {"a lost connection", [&] { faults->CutRelay(); }, false},
      // Last, since it would also be cut short by any countdown that was left running.
      {"the countdown",
       [&] {
         // With the 0.6 seconds already run when the challenge opened, about 19.3 have passed and
         // one is left. The 1.5 seconds in ExpectIdleAtHome then use it up.
         Run(18.7);
         EXPECT_TRUE(game.Shows("0 : 01"));
       },
       true},
  };
  for (const bool asChallenger : {true, false}) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(fmt::format("{}, as challenger: {}", ending.name, asChallenger));
      asChallenger ? ChallengeBob() : BeChallenged();
      ending.happen();
      ExpectIdleAtHome();
      // The flag serves as the vector's length: true gives one "withdrawn", false an empty list.
      EXPECT_EQ(bob.Heard(), std::vector<std::string>(ending.bobIsTold, "withdrawn"));
    }
  }
}

TEST_F(Challenges, AFriendWhoHasGoneIsNotChallenged) {
  bob.Enter(bob.Id());
  OpenTab("Friends");
  // Bob goes off after the list was drawn, so the tap falls on a row that still offers the
  // challenge.
  bob.Enter("BattleRoom_1");
  Tap("Friend/Challenge");
  Dismiss("MainMenu/Friends/FailedChallenge");
  EXPECT_THAT(Rows(), ElementsAre("Bob Playing"));
  Tap("FriendsPopup/Close");
  ExpectIdleAtHome();
}

TEST_F(Challenges, MessagesOutOfTurnStartNoBattle) {
  const std::string room = "Bob" + me + "7";
  bob.Enter(me);
  // No challenge is open, so none of these may have an effect, not even the one with a number in
  // place of a name. Exactly one of the four is answered, with "withdrawn".
  bob.Say("AckChallenge", room);
  bob.Say("ChallengeWithdrawn");
  bob.Say("ReceiveChallenge", 7);
  bob.Say("ChallengeAccepted");
  ExpectIdleAtHome();
  EXPECT_THAT(bob.Heard(), ElementsAre("withdrawn"));

  // The challenger answers in the player's place.
  BeChallenged();
  bob.Say("ChallengeAccepted");
  bob.Say("AckChallenge", room);
  Run(1.5);
  // Bob's own acceptance and room came before the player's answer and did not count, so the popup
  // must still offer Accept.
  Tap("ChallengePopup/Accept");
  EXPECT_THAT(bob.Heard(), ElementsAre("withdrawn", "accepted"));
  // The room does not begin with Bob's name and the player's id as the others do, so no battle
  // starts and Bob is told.
  bob.Say("AckChallenge", "BattleRoom_1");
  ExpectIdleAtHome();
  EXPECT_THAT(bob.Heard(), ElementsAre("withdrawn"));
}

TEST_F(Challenges, AThirdPlayerCannotTakePart) {
  // Three seats, so that Cat can join the room where Ann and Bob meet.
  ChallengeBob(3);
  Peer& cat = AddPeer("Cat");
  server.PlayerWithId(cat.Id()).AddFriend(bob.Id());
  server.PlayerWithId(bob.Id()).AddFriend(cat.Id());
  cat.Enter(bob.Id());
  cat.Say("ReceiveChallenge", "Cat");
  cat.Say("ChallengeAccepted");
  cat.Say("AckChallenge", "Cat" + me);
  cat.Say("ChallengeWithdrawn");
  Run();
  // Four messages bring Cat two withdrawals and nothing else, and the challenge to Bob stays open.
  EXPECT_THAT(cat.Heard(), ElementsAre("withdrawn", "withdrawn"));
  cat.Relay().LeaveRoom();
  // Bob is the right player but this is the challenger's message, so the popup must stay until he
  // accepts.
  bob.Say("AckChallenge", "Bob" + me);
  Run(1.5);
  ASSERT_TRUE(game.IsOn("ChallengePopup/Cancel"));
  bob.Say("ChallengeAccepted");
  ExpectDuelWithBob();
}

}  // namespace
}  // namespace sb
