/*
 * Runs one network manager against a test server and checks where its player ends up: in the
 * personal room, a friend's room, a battle room, the lobby or offline. Two clients share the
 * server, but only the first has the faults that cut the relay or take the server down. Fake menu
 * and battle listeners record what the manager reports, and friend requests record their answers
 * along with the room the player was in at that moment. Nothing moves until Run polls both clients
 * and steps the engine, so each request is followed by a Run before its effect is checked.
 */
#include <gmock/gmock.h>

#include "menu/match_context.h"
#include "online/relay/network_custom_manager.h"
#include "protocol/records/live_settings.h"
#include "support/engine_rig.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {
namespace {

using testing::ElementsAre;

struct FakeMenu : Component, MenuRelayListener {
  void SwitchToOfflineMode(bool offline) override { MatchContext::currentlyOffline = offline; }
};

// Events are noted in order of arrival as short words. The battle counts as one against the
// computer until a test sets an opponent, which also decides whom a reconnection looks for.
struct FakeBattle : Component, BattleRelayListener {
  void EventJoinedLobby() override { events.push_back("lobby"); }
  void EventFailedToConnectToServer() override { events.push_back("failed"); }
  void EventDisconnected() override { events.push_back("disconnected"); }
  void EventRandomJoinFailed() override { events.push_back("no match"); }
  void EventJoinedRoom(const std::vector<std::string>& names, const std::string&, int) override {
    events.push_back(fmt::format("room of {}", names.size()));
  }
  void EventOtherPlayerJoinedRoom(const std::string&) override { events.push_back("joined"); }
  void EventPlayerDisconnected(const std::string&) override { events.push_back("left"); }
  bool IsAgainstAI() const override { return opponent.empty(); }
  std::string OpponentPlayerId() const override { return opponent; }

  std::string opponent;
  std::vector<std::string> events;
};

class NetworkManager : public testing::Test {
 protected:
  NetworkManager() {
    MatchContext::currentScene = CurrentScene::MainMenu;
    me.SignIn("me");
    other.SignIn("other");
    me.Befriend(other);
    other.Relay().Connect("1.0");
    manager->SetMenuManager(rig.Root()->AddChild("Menu")->Add<FakeMenu>());
    // This first connection already counts one completion, so the test bodies start from 1 and not
    // 0.
    StartConnection();
  }

  void StartConnection(const ConnectionSettingsData& settings = {}) {
    manager->StartConnection(me.Id(), "1.0", settings, [this] { ++completions; });
    Run();
  }

  void Run(int frames = 10) {
    for (int i = 0; i < frames; ++i) {
      me.connection->Poll();
      other.connection->Poll();
      rig.Step();
    }
  }

  // Getting ready for a battle room takes some frames: the first call must say no, and the one
  // after ten frames yes. The events of this preparation are dropped, so a test sees only its own.
  FakeBattle* BeginBattle() {
    auto* battle = rig.Root()->AddChild("Battle")->Add<FakeBattle>();
    MatchContext::currentScene = CurrentScene::Battle;
    manager->SetBattleManager(battle);
    EXPECT_FALSE(manager->PrepareToConnectToBattleRoom());
    Run();
    EXPECT_TRUE(manager->PrepareToConnectToBattleRoom());
    battle->events.clear();
    return battle;
  }

  std::string RoomName() const { return me.Relay().InRoom() ? me.Relay().Room()->name : ""; }

  void Challenge() {
    // JoinFriendRoom only describes the work, and Start sets it running. The answer is "none" when
    // the friend could not be visited.
    manager->Start(manager->JoinFriendRoom(other.Id(), [this](const auto& player) {
      answers.push_back((player ? player->name : "none") + " in " + RoomName());
    }));
  }

  void LookUp() {
    manager->GetFriends({other.Id()}, [this](const auto& friends) {
      answers.push_back((friends ? friends->at(0).room : "none") + " in " + RoomName());
    });
  }

  // The order matters: the clients need the server and the faults, the manager needs the rig, and
  // destruction runs the other way round.
  EngineRig rig;
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  TestClient me{server.Connect(faults)};
  TestClient other{server.Connect()};
  NetworkCustomManager* manager = NetworkCustomManager::Build(rig.Root());
  int completions = 0;
  std::vector<std::string> answers;
};

TEST_F(NetworkManager, KeepsThePlayerInTheirPersonalRoom) {
  EXPECT_EQ(NetworkCustomManager::Build(rig.Root()), manager);
  EXPECT_EQ(RoomName(), me.Id());
  StartConnection();
  EXPECT_EQ(completions, 2);

  faults->CutRelay();
  // One frame is enough to notice the cut, and the ten after it bring the player back online and
  // home.
  Run(1);
  EXPECT_TRUE(MatchContext::currentlyOffline);
  Run();
  EXPECT_FALSE(MatchContext::currentlyOffline);
  EXPECT_EQ(RoomName(), me.Id());

  faults->serverDown = true;
  Run();
  StartConnection();
  // The completion is called even when the server cannot be reached, so whoever waits for it can
  // go on offline.
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(MatchContext::currentlyOffline);
  faults->serverDown = false;
  StartConnection({.DisconnectOnPause = true});
  EXPECT_EQ(RoomName(), me.Id());
  Stage::Current().SetPaused(true);
  EXPECT_EQ(manager->GetConnectionStatus(), ConnectionStatus::disconnected);
}

TEST_F(NetworkManager, TheIdentityFollowsTheSignInAndNotTheName) {
  me.Ask(request::SetDisplayName{"Ann"});
  NetworkCustomManager::UpdatePlayerName();
  EXPECT_EQ(RoomName(), me.Id());

  // A new name left the room as it was, but a new account has another id, and the player has to
  // move to the room of that id.
  me.SignIn("another account");
  NetworkCustomManager::UpdatePlayerName();
  Run();
  EXPECT_EQ(RoomName(), me.Id());
}

TEST_F(NetworkManager, ASecondDeviceIsNotThrownOutAgain) {
  // The same account signs in on a second client, which takes the connection over. If the first
  // one reconnected by itself, the two would push each other out in turn.
  other.Relay().Disconnect();
  other.SignIn("me");
  other.Relay().Connect("1.0");
  Run();
  EXPECT_TRUE(other.Relay().InLobby());
  EXPECT_TRUE(MatchContext::currentlyOffline);
}

TEST_F(NetworkManager, FindsAndVisitsAFriend) {
  // The friend has no room yet, so this first visit is answered with "none" from the player's own
  // room.
  Challenge();
  Run();
  other.Relay().CreateRoom(other.Id(), {});
  LookUp();
  Run();
  Challenge();
  Run();
  EXPECT_THAT(answers, ElementsAre("none in " + me.Id(), other.Id() + " in " + me.Id(),
                                   other.Id() + " in " + other.Id()));

  // A visit that is asked for during a lookup is not cut short by the lookup's way home.
  LookUp();
  Challenge();
  Run();
  Run();
  EXPECT_EQ(manager->relay->Room()->name, other.Id());
}

// Twenty rounds cut the connection 0 to 4 frames after a lookup or a visit, with the server back
// at once or still down. Each must give exactly one answer, neither none nor two.
TEST_F(NetworkManager, AFriendIsAlwaysAnsweredForWheneverTheConnectionBreaks) {
  for (int frames = 0; frames < 5; ++frames) {
    for (const bool staysDown : {false, true}) {
      for (const bool visit : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {} {}", frames, staysDown, visit));
        visit ? Challenge() : LookUp();
        Run(frames);
        faults->CutRelay();
        faults->serverDown = staysDown;
        Run(20);
        // The exchange also empties the list for the next round.
        EXPECT_EQ(std::exchange(answers, {}).size(), 1u);
        EXPECT_EQ(RoomName(), staysDown ? "" : me.Id());
        faults->serverDown = false;
        StartConnection();
      }
    }
  }
}

TEST_F(NetworkManager, MatchesWithinExclusiveBoundsAndRejoinsItsOpponent) {
  FakeBattle* battle = BeginBattle();
  other.Relay().CreateRoom("BattleRoom_x",
                           {.properties = {{"C0", 1100}}, .lobbyProperties = {"C0"}}, "BattleRoom");
  // The waiting room is rated 1100, so an upper bound of 1100 just misses it and the later 1300 to
  // 700 finds it. The closed deck search in between misses it despite its wide bounds.
  manager->DoJoinRandomRankedRoom(1100, 900);
  Run();
  manager->DoJoinRandomClosedDeckRoom(2000, 0);
  Run();
  manager->DoJoinRandomRankedRoom(1300, 700);
  Run();
  // From here on the battle is against a person, so the reconnection has to lead back to the room
  // where the opponent still is.
  battle->opponent = other.Id();
  faults->CutRelay();
  Run();
  manager->ReconnectToBattleRoom();
  Run();
  EXPECT_THAT(battle->events, ElementsAre("no match", "no match", "room of 2", "disconnected",
                                          "lobby", "room of 2"));
}

TEST_F(NetworkManager, ABotMatchGetsItsRoomBackAndTheMenuLeavesIt) {
  FakeBattle* battle = BeginBattle();
  manager->DoCreatePracticeRoom(2, true, true);
  Run();
  faults->CutRelay();
  Run(60);
  manager->ReconnectToBattleRoom();
  // The other client searches by property, so it can only get in if the room has come back with
  // the properties it was made with.
  other.Relay().JoinRandomRoom({.expectedProperties = {{"PracticeRoom", 1}}});
  Run();
  EXPECT_EQ(RoomName(), "BattleRoom_" + me.Id());
  EXPECT_EQ(battle->events.back(), "joined");

  manager->Start(manager->LeaveBattle([this] { ++completions; }));
  Run(40);
  // One completion is from the fixture's connection and one from leaving the battle.
  EXPECT_EQ(completions, 2);
  battle->node->Destroy();
  MatchContext::currentScene = CurrentScene::MainMenu;
  manager->DoJoinRandomPracticeRoom();
  Run();
  EXPECT_EQ(manager->GetConnectionStatus(), ConnectionStatus::lobby);
}

}  // namespace
}  // namespace sb
