// The search, the order of moves, and what a lost connection or a silent opponent leads to.
#include "battle/online/online_battle.h"
#include "battle/flow/turn_engine.h"
#include "battle/online/reconnection.h"
#include "board/player_hand.h"
#include "cards/settings/vars_global.h"
#include "device/device.h"
#include "engine/draw/text.h"
#include "engine/scene/game_time.h"
#include "online/scripted_match.h"
#include "support/duel/duel.h"
#include "support/log_capture.h"

namespace sb {
namespace {

using testing::ElementsAre;

// Puts a scripted peer opposite the real game. The tests steer the peer's messages and connection
// and then check the battle, the popups, the player's profile and what the peer has heard.
class OnlineMatch : public testing::Test, public ScriptedMatch {
 protected:
  using ScriptedMatch::Run;

  // And announces the match to the back end, as the game on its side would.
  void PeerWaitsInRankedRoom(int rating, bool announces = true) {
    // The room looks like one that a searching game opens: the rating is in C0, and listing C0
    // among the lobby properties lets a search filter by it.
    peer->Enter("BattleRoom_" + peer->Id(),
                {.maxPlayers = 2, .properties = {{"C0", rating}}, .lobbyProperties = {"C0"}},
                "BattleRoom");
    if (announces) peer->Call("rankedGameStarted", OwnId());
  }
  bool ShowsDisconnectPopup() const { return IsOn("DisconnectPopup"); }
  void ExpectResult(BattleWinner winner, BattleResult result) {
    // The winner and the result mean something only once the battle has finished, so the helper
    // stops here if it has not.
    ASSERT_TRUE(battle->battleFinishedFlag);
    EXPECT_EQ(battle->ending->battleWinner, winner);
    EXPECT_EQ(battle->ending->battleResult, result);
  }
  // The giant is summoned during the peer's turn so that it is awake in ours. Opening our turn is
  // our move 1 and this blow is move 2, numbers that the tests on receipts rely on.
  void StrikeTheLastBlow() {
    ReachPeersTurn();
    CardScript* giant = Summon(kPlayer, R"({"attack": 99, "maxHealth": 99})");
    Send({"endTurn"});
    WaitUntil("our turn", [&] { return battle->allowPlayerActionsFlag; });
    Drag(giant, battle->GetHero(kEnemy));
    Run(5);
  }
  // The peer waits where a ranked search finds it; the back end hears of the match from the game
  // alone unless the peer announces it too.
  void WinRankedMatch(bool peerAnnounces) {
    PeerWaitsInRankedRoom(Profile().currentEloRating, peerAnnounces);
    OpenBattle();
    ReachPeersTurn();
    ASSERT_EQ(battle->matchType, MatchType::Ranked);
    Say("ReceiveEnemyForfeit");
    WaitUntil("the result", [&] { return battle->GetUIState() == UIstateOptions::postBattle; });
  }
  // For 8 s, the peer tells whoever comes into its room that it is the wrong room. How often one
  // came.
  int TurnAwayEachVisitor() {
    int visits = 0;
    bool visited = false;
    for (int frame = 0; frame < 160; ++frame) {
      const bool here = !peer->Relay().OtherPlayers().empty();
      // Only an arrival counts, so a visitor who stays for several frames is one visit and is
      // turned away once.
      if (here && !visited) {
        ++visits;
        peer->Say("ReceiveWrongRoom");
      }
      visited = here;
      Step();
    }
    return visits;
  }
  // Counts the reports sent, including those that a fault made fail.
  long Reports() const { return std::ranges::count(faults->requests, "onRankedMatchOver"); }
  void PeerReturns() {
    peer->Connect();
    peer->Enter("Duel");
    Run(1);
  }
};

TEST_F(OnlineMatch, TheWidestWindowOfALegendReachesDownToTheLowestLegend) {
  Profile().currentEloRating = Profile().legendElo + 800;
  // The bounds of a search are exclusive, so the lowest rating that a window ending at legendElo
  // can find is one above it.
  PeerWaitsInRankedRoom(Profile().legendElo + 1);
  OpenBattle();
  EXPECT_EQ(peer->Relay().OtherPlayers().size(), 1);
}

TEST_F(OnlineMatch, WithNobodyInReachTheComputerStepsInAndSurvivesACut) {
  Profile().currentEloRating = 700;
  // The two ratings are 500 apart, which is further than the search goes, so it ends in a room of
  // the player's own.
  PeerWaitsInRankedRoom(1200);
  MatchContext::AIBattle = true;
  OpenBattle();
  EXPECT_EQ(Connection::Relay().Room()->name, "BattleRoom_" + OwnId());

  WaitUntil(
      "a turn", [&] { return battle->turnCounter > 0; }, 90);
  EXPECT_EQ(battle->matchType, MatchType::RankedBot);
  faults->serverDown = true;
  Run(3);
  EXPECT_TRUE(ShowsDisconnectPopup());
  faults->serverDown = false;
  Run(3);
  EXPECT_FALSE(ShowsDisconnectPopup());
  // The room made anew after the cut must stay hidden, or another player's search could lead into
  // a match against the computer.
  EXPECT_FALSE(Connection::Relay().Room()->options.isVisible);

  // Leaving a match against the computer is a loss that counts: it appears in the profile as one
  // ranked match played.
  battle->ending->ClickExitBattle();
  WaitUntil("the result", [&] { return battle->GetUIState() == UIstateOptions::postBattle; });
  EXPECT_EQ(Profile().rankedMatchesPlayed, 1);
  EXPECT_FALSE(Connection::Relay().InRoom());
}

TEST_F(OnlineMatch, ClosedDecksAreExchangedByName) {
  const auto& decks = Profile().allClosedDecks.availableDecks;
  Profile().currentClosedDeck = {decks.front()->deckName};
  MatchContext::playMode = PlayModes::ClosedDeck;
  OpenBattle();
  peer->EnterAtRandom({.lobby = "ClosedDeckRoom", .filter = "C1 < 7 AND C1 > -7", .maxPlayers = 2});
  Run(0.3);
  Say("ReceiveAckStartGame", OwnId());
  std::vector<std::string> shuffled = IdsOf(*decks.back());
  // The name says which deck it is, and the list says in which order its cards lie. Reversing it
  // shows that the peer's order is kept and not the order of the stored deck.
  std::ranges::reverse(shuffled);
  Say("ReceiveClosedDeckData", decks.back()->deckName, std::string("Peer"), shuffled);

  EXPECT_EQ(peer->Heard("ReceiveClosedDeckData").at(0)[0], decks.front()->deckName);
  EXPECT_EQ(battle->enemyShuffledDeck.at(0)->rawCardData->uniqueId, shuffled[0]);
  WaitFor("MulliganDone");
}

TEST_F(OnlineMatch, ATournamentWinMovesTheRatingAndTheRunAndIsSharedWithTheOpponentsId) {
  const Player account = server.PlayerWithId(OwnId());
  // The fee has to be there before the mode is chosen, since a tournament has to be entered.
  GrantEntranceFee(account, PlayModes::Tournament);
  ChooseMode(*this, PlayModes::Tournament);
  PeerWaitsInRankedRoom(Profile().currentEloRating);
  OpenBattle();
  ReachPeersTurn();
  ASSERT_EQ(battle->matchType, MatchType::Tournament);

  Say("ReceiveEnemyForfeit");
  WaitUntil("the result", [&] { return battle->GetUIState() == UIstateOptions::postBattle; });
  EXPECT_EQ(Profile().rankedMatchesWon, 1);
  EXPECT_EQ(Profile().currentlySelectedEvent()->eventPlayerData->CurrentStage, 1);
  EXPECT_EQ(account.UserData().Get<int>("CurrentTournamentVictories"), 1);

  Tap("Share");
  EXPECT_EQ(Device::Current().shareSheet.lastShare.value().text,
            FillPlaces(Translate("Sharing/BattleResult"), {peer->Id()}));
}

// The back end takes a win against a person only when both sides announced the match. Its refusal
// is an answer, which no retry changes: nothing was counted, and the player may go.
TEST_F(OnlineMatch, AResultThatTheServerRefusesIsToldOnceAndNothingIsLost) {
  const int rating = Profile().currentEloRating;
  const int gems = Profile().playerGems;
  WinRankedMatch(false);
  // The refusal is told in a plain message and not in the popup that offers a retry.
  WaitForText(Translate("Battle/Result/Refused"), 5);
  EXPECT_FALSE(IsOn("ResultPopup"));
  EXPECT_FALSE(Shows(Translate("Battle/Result/NotRecorded")));
  Tap("MessagePopup/Ok");
  Run(5);
  // Five more seconds pass without a second report, and neither rating, gems nor matches played
  // have changed.
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(Profile().rankedMatchesPlayed, 0);
  EXPECT_EQ(Profile().currentEloRating, rating);
  EXPECT_EQ(Profile().playerGems, gems);

  // A tap near the corner, away from any button, closes the result screen.
  Tap(Vec2(4, 2));
  WaitForScene("GameMenu", 5);
}

// A report that never reached the back end is offered again until it does.
TEST_F(OnlineMatch, AResultLostOnTheWayIsSentAgainUntilItIsRecorded) {
  // Two faults are queued, so the first report and the first retry fail and the second retry gets
  // through. That makes three reports but only one win.
  faults->Next("onRankedMatchOver", Fault::Fail);
  faults->Next("onRankedMatchOver", Fault::Fail);
  WinRankedMatch(true);
  WaitFor("ResultPopup/Retry", 5);
  // While the retry popup is open, the tap that otherwise leaves the result screen must do
  // nothing, or the unsent result would be lost.
  Tap(Vec2(4, 2));
  EXPECT_EQ(Stage::SceneName(), "Battle");
  Tap("ResultPopup/Retry");
  Run(2);
  EXPECT_TRUE(IsOn("ResultPopup"));
  Tap("ResultPopup/Retry");
  Run(2);
  EXPECT_FALSE(IsOn("ResultPopup"));
  EXPECT_EQ(Reports(), 3);
  EXPECT_EQ(Profile().rankedMatchesWon, 1);
  Tap(Vec2(4, 2));
  WaitForScene("GameMenu", 5);
}

// A crafted player's room tells every newcomer that it is the wrong room. The search goes on, but
// never back into that room: it ends in a room of the player's own.
TEST_F(OnlineMatch, ARoomThatTurnsThePlayerAwayIsNotSoughtAgain) {
  PeerWaitsInRankedRoom(Profile().currentEloRating, false);
  OpenBattle();
  EXPECT_LE(TurnAwayEachVisitor(), 4);  // At each width of the rating window.
  ASSERT_TRUE(Connection::Relay().InRoom());
  EXPECT_EQ(Connection::Relay().Room()->name, "BattleRoom_" + OwnId());
  // Being turned away does not end the search: the game now waits in its own room for somebody to
  // come.
  EXPECT_EQ(battle->battleStage, BattleStage::SearchingOpponent);
}

TEST_F(OnlineMatch, AnArenaRoomThatTurnsThePlayerAwayIsNotSoughtAgain) {
  Profile().currentClosedDeck = {Profile().allClosedDecks.availableDecks.front()->deckName};
  MatchContext::playMode = PlayModes::ClosedDeck;
  peer->Enter("ClosedDeckRoom_" + peer->Id(),
              {.maxPlayers = 2, .properties = {{"C1", 0}}, .lobbyProperties = {"C1"}},
              "ClosedDeckRoom");
  OpenBattle();
  EXPECT_LE(TurnAwayEachVisitor(), 2);
  ASSERT_TRUE(Connection::Relay().InRoom());
  EXPECT_EQ(Connection::Relay().Room()->name, "ClosedDeckRoom_" + OwnId());
}

TEST_F(OnlineMatch, ChatLinesCrossOver) {
  ReachPeersTurn();
  Say("ReceiveChatMessage", 4);
  EXPECT_TRUE(Shows(deck.deckHero->GetLocalizedChatMsg(4)));
  Tap("ChatButton");
  Tap("Chat2");
  Run(0.3);
  // Lines are counted from 0 in the message, so the second button sends 1.
  EXPECT_EQ(peer->Heard("ReceiveChatMessage").back()[0], 1);
}

TEST_F(OnlineMatch, AStrangerNeitherTakesTheFriendsPlaceNorEndsTheWait) {
  {
    // The stranger is in the agreed room before the game arrives, and it leaves when this block
    // ends. Neither its start message nor its going may cancel the wait for the friend.
    ScriptedPeer stranger(server, "stranger");
    stranger.Enter("Duel");
    AgreeOnDuelWith(peer->Id());
    OpenBattle();
    stranger.Say("ReceiveStartGame", OwnId());
    Run(1);
  }
  Run(1);
  EXPECT_FALSE(battle->matchCancelled);
  peer->Enter("Duel");
  Run(1);
  // Exactly one greeting, addressed to the friend, shows that the handshake began only with the
  // right person.
  EXPECT_THAT(peer->Heard("ReceiveStartGame"), ElementsAre(Json::array({peer->Id()})));
}

TEST_F(OnlineMatch, TheFriendIsMetAfterTheServerWasOutOfReach) {
  AgreeOnDuelWith(peer->Id());
  faults->serverDown = true;
  OpenBattle();
  Run(5);
  faults->serverDown = false;
  Run(3);
  peer->Enter("Duel");
  Run(2);
  EXPECT_THAT(peer->Heard("ReceiveStartGame"), ElementsAre(Json::array({peer->Id()})));
}

TEST_F(OnlineMatch, AnEarlyMulliganIsKeptAndOursIsResentAsItWasChosen) {
  EnterDuelRoom();
  ShakeHands();
  std::vector<bool> replaceFirst = KeepAll();
  replaceFirst[0] = true;
  // The choice arrives before any cards have been dealt here, so it has to be kept and applied
  // after the deal. The card at index 0 then ends up back in the deck.
  Say("ReceiveEnemyMulligan", replaceFirst);

  WaitUntil("the deal", [&] { return battle->opening->IsMulliganDealt(); });
  const CardScript* replaced = battle->enemyHand->currentMulligan[0];
  Tap(battle->playerHand->currentMulligan[1]);
  ConfirmOwnMulligan();
  Say("ReceiveMulliganAck");
  WaitUntil("the battle", [&] { return battle->duringBattleFlag; });
  EXPECT_EQ(replaced->cardState, CardStateOptions::inDeck);

  Say("ReceiveRequestMulliganResend", 1);
  const std::vector<Json>& choices = peer->Heard("ReceiveEnemyMulligan");
  ASSERT_EQ(choices.size(), 2);
  // The battle has begun by now, and still the resend must repeat the first choice exactly, with
  // the flag of the card tapped at index 1 set.
  EXPECT_EQ(choices[1], choices[0]);
  EXPECT_EQ(choices[1][0][1], true);
}

TEST_F(OnlineMatch, AMulliganThatIsNeverAcknowledgedEndsTheMatch) {
  EnterDuelRoom();
  ShakeHands();
  ConfirmOwnMulligan();
  Say("ReceiveEnemyMulligan", KeepAll());
  WaitForText(Translate("Battle/SyncError"), 80);
  // Both choices are made and only the receipt is missing. The game asks eleven times before it
  // gives up.
  EXPECT_EQ(peer->Heard("ReceiveRequestMulliganResend").size(), 11);
}

// The waits are in the battle's own time, which runs faster once the match proper has begun.
TEST_F(OnlineMatch, ATurnThatNeverEndsEndsTheMatch) {
  ReachPeersTurn();
  // Twice the turn's time limit, then eleven requests two seconds apart. Dividing by the time
  // scale turns this into real seconds, and the scale is read only now because the opening runs at
  // another one.
  const float battleSeconds = 2 * battle->scenarioVariables().clockTimeLimit + 11 * 2;
  Run(battleSeconds / Time::Scale() - 2);
  EXPECT_FALSE(Shows(Translate("Battle/SyncError")));
  WaitForText(Translate("Battle/SyncError"), 3);
  EXPECT_EQ(peer->Heard("ReceiveResendLostActions").size(), 11);
}

TEST_F(OnlineMatch, AGapIsReportedAndMovesWaitForTheirTurn) {
  ReachPeersTurn();
  // Move 2 comes without move 1, so the game reports 0 as the last move it has and holds back the
  // turn's end.
  Send({.type = "endTurn", .number = 2});
  Run(1);
  EXPECT_THAT(peer->Heard("ReceiveResendLostActions"), ElementsAre(Json::array({0})));

  Send({.type = "startPvPTurn", .number = 1, .turn = 0});
  Send({.type = "endTurn", .number = 2});
  // The same move a second time must be dropped, not played as another end of turn.
  Send({.type = "endTurn", .number = 2});
  WaitUntil("our turn", [&] { return battle->allowPlayerActionsFlag; });
  const int cardsHeld = battle->enemyHand->NumCardsInHand();

  battle->turns->EndTurnClick();
  Send({.type = "startPvPTurn", .number = 3, .turn = 2});
  Send({.type = "endTurn", .number = 4, .turn = 3});
  WaitUntil("our next turn", [&] { return battle->turnCounter == 4; });
  // Turn 1 was the peer's, 2 ours, 3 the peer's and 4 is ours. In between the peer opened one turn
  // and drew one card, and a move played twice would show here.
  EXPECT_EQ(battle->enemyHand->NumCardsInHand(), cardsHeld + 1);
}

// The peer may open its turn, and attack with a unit that wakes with it, before the turn is open
// here: the attack waits until the unit has woken on this board too.
TEST_F(OnlineMatch, AMoveOfTheNextTurnWaitsUntilThatTurnIsOpenHere) {
  ReachPeersTurn();
  Summon(kEnemy, R"({"attack": 2, "maxHealth": 5})");
  Send({"endTurn"});
  WaitUntil("our turn", [&] { return battle->allowPlayerActionsFlag; });
  battle->turns->EndTurnClick();
  Send({.type = "startPvPTurn", .number = 2, .turn = 2});
  Send({.type = "attack", .acting = 1, .target = 0, .number = 3, .turn = 3});
  WaitUntil("the blow", [&] { return battle->GetHero(kPlayer)->currentHealth < 30; });
  EXPECT_FALSE(battle->matchCancelled);
}

TEST_F(OnlineMatch, AMoveIsSentMirrored) {
  ReachPeersTurn();
  CardScript* ours = Summon(kPlayer, R"({"attack": 1, "maxHealth": 5})");
  // This extra unit makes the target the second in its row, so that its index differs from the
  // attacker's.
  Summon(kEnemy, R"({"attack": 1, "maxHealth": 5})");
  CardScript* theirs = Summon(kEnemy, R"({"attack": 1, "maxHealth": 5})");
  Send({"endTurn"});
  WaitUntil("our turn", [&] { return battle->allowPlayerActionsFlag; });

  Drag(ours, theirs);
  Run(1);
  // Our unit 1 attacks their unit 2, and the peer is sent -1 and -2. Opening our turn was move 1,
  // so the attack is move 2.
  EXPECT_THAT(peer->Heard("ReceivePlayerAction"),
              ElementsAre(ParseJson(R"(["startPvPTurn", 0, -10000000, true, [0, 0], 0, 1, 1])"),
                          ParseJson(R"(["attack", -1, -2, false, [0, 0], 0, 2, 2])")));
}

TEST_F(OnlineMatch, EachDropLeavesTheOpponentLessTimeUntilTheyLose) {
  ReachPeersTurn();
  // Each drop allows 5 seconds less than the one before.
  for (const char* time : {"0 : 30", "0 : 25", "0 : 20"}) {
    peer->Relay().Disconnect();
    WaitForText(time, 1);
    PeerReturns();
    EXPECT_FALSE(ShowsDisconnectPopup());
  }
  peer->Relay().Disconnect();
  // The fourth drop gets 20 seconds again and not 15: the battle still goes on after 19 and is
  // over by 22.
  Run(19);
  EXPECT_FALSE(battle->IsOver());
  Run(3);
  ExpectResult(BattleWinner::Player, BattleResult::Disconnect);
  EXPECT_FALSE(Connection::Relay().InRoom());
}

TEST_F(OnlineMatch, AnOwnDropWhileWaitingForTheOpponentEndsInAResult) {
  ReachPeersTurn();
  peer->Relay().Disconnect();
  Run(1);
  // The opponent was away first, but now we are too. Our own countdown replaces theirs, and since
  // we do not come back, the match is lost.
  faults->serverDown = true;
  WaitForText("0 : 25", 1);
  Run(28);
  ExpectResult(BattleWinner::Enemy, BattleResult::Disconnect);
}

// Every fourth second of our own countdown asks for the room again, the last one too.
TEST_F(OnlineMatch, OurCountdownAsksForTheRoomEveryFourSecondsDownToNought) {
  ReachPeersTurn();
  LogCapture log(LogLevel::Info);
  faults->serverDown = true;
  std::vector<std::string> shownAtEachAttempt;
  WaitUntil(
      "the result",
      [&] {
        const auto attempts = std::ranges::count_if(log.Lines(), [](const std::string& line) {
          return line.find("to get back into the battle's room") != std::string::npos;
        });
        // The condition is checked again and again while waiting, so each new attempt in the log
        // is paired with the time then on screen. This happens before the check for the end, so
        // the attempt at 0 : 00 is not missed.
        if (attempts > std::ssize(shownAtEachAttempt))
          shownAtEachAttempt.push_back(battle->reconnection->disconnectTimerText->GetText());
        return battle->IsOver();
      },
      30);
  EXPECT_THAT(shownAtEachAttempt,
              ElementsAre("0 : 24", "0 : 20", "0 : 16", "0 : 12", "0 : 08", "0 : 04", "0 : 00"));
  ExpectResult(BattleWinner::Enemy, BattleResult::Disconnect);
}

TEST_F(OnlineMatch, ComingBackToAnEmptyRoomStartsTheOpponentsCountdown) {
  ReachPeersTurn();
  ScriptedPeer doorstop(server, "doorstop");  // Keeps the room from closing.
  doorstop.Enter("Duel");
  faults->serverDown = true;
  Run(1);
  // The peer leaves while we are cut off, so no message tells us of it. Only a look at the room on
  // coming back can start the opponent's 30 seconds.
  peer->Relay().Disconnect();
  faults->serverDown = false;
  WaitForText(Translate("Battle/HUD/WaitOpponentConnectionMsg"), 5);
  Run(33);
  ExpectResult(BattleWinner::Player, BattleResult::Disconnect);
}

TEST_F(OnlineMatch, TheOpeningGoesOnUnderThePopup) {
  EnterDuelRoom();
  ShakeHands();
  ConfirmOwnMulligan();
  Say("ReceiveMulliganAck");
  Say("ReceiveEnemyMulligan", KeepAll());
  peer->Relay().Disconnect();
  WaitUntil("the battle", [&] { return battle->duringBattleFlag; });
  // The battle has begun beneath the popup, but the player can do nothing until the peer is back.
  EXPECT_EQ(battle->GetUIState(), UIstateOptions::inactive);
  PeerReturns();
  EXPECT_EQ(battle->GetUIState(), UIstateOptions::normalBattle);
}

TEST_F(OnlineMatch, ALateForfeitChangesNothing) {
  ReachPeersTurn();
  // Our own forfeit has settled the match, so the peer's later one must neither turn the result
  // round nor count the match a second time.
  battle->ending->ClickExitBattle();
  Say("ReceiveEnemyForfeit");
  ExpectResult(BattleWinner::Enemy, BattleResult::Forfeit);
  EXPECT_EQ(Profile().casualMatchesPlayed, 1);
  EXPECT_EQ(peer->Heard("ReceiveEnemyForfeit").size(), 1);
}

TEST_F(OnlineMatch, TheLastBlowCountsOnceItHasArrived) {
  StrikeTheLastBlow();
  // The peer says that it has move 1 only, so the game sends move 2 again: two messages before and
  // one now make three. The blow is still unconfirmed, and the battle stays open.
  Say("ReceiveResendLostActions", 1);
  EXPECT_EQ(peer->Heard("ReceivePlayerAction").size(), 3);
  EXPECT_FALSE(battle->IsOver());
  // Now the peer has the blow as well, and the victory is declared.
  Say("ReceiveResendLostActions", 2);
  ExpectResult(BattleWinner::Player, BattleResult::BattleVictory);
}

TEST_F(OnlineMatch, WithholdingTheReceiptSavesNobody) {
  StrikeTheLastBlow();
  // The peer stays connected but never confirms the blow. After a while the game counts the
  // victory anyway.
  Run(25);
  ExpectResult(BattleWinner::Player, BattleResult::BattleVictory);
}

TEST_F(OnlineMatch, ALastBlowThatNeverArrivesWinsNothing) {
  StrikeTheLastBlow();
  // Here it is our own connection that fails before any receipt has come, so the blow does not
  // count and our countdown decides the match.
  faults->serverDown = true;
  Run(28);
  ExpectResult(BattleWinner::Enemy, BattleResult::Disconnect);
}

TEST_F(OnlineMatch, OnlyALongPauseStartsTheGameOver) {
  ReachPeersTurn();
  // One second short of five minutes keeps the battle, and the full five minutes below lead back
  // to the intro with the player's data dropped.
  Minimise(std::chrono::seconds(299));
  EXPECT_EQ(Stage::SceneName(), "Battle");
  peer.reset();
  Minimise(std::chrono::minutes(5));
  EXPECT_EQ(Stage::SceneName(), "Intro");
  EXPECT_FALSE(PlayerDataManager::singletonManager);
}

// A direct, a practice and a ranked match; `./bench duel` plays thousands.
using TwoDevices = testing::TestWithParam<int>;

TEST_P(TwoDevices, StayInStepOverABadNetwork) {
  const DuelReport report = PlayDuel(GetParam());
  EXPECT_EQ(report.Problems(), "");
  // A duel that compared no moves would report no problems either, so this makes sure that
  // something was checked.
  EXPECT_GT(report.movesCompared, 0);
}
INSTANTIATE_TEST_SUITE_P(, TwoDevices, testing::Values(1, 2, 3));

using TwoDevicesInEvents = testing::TestWithParam<std::pair<PlayModes, PlayModes>>;

TEST_P(TwoDevicesInEvents, StayInStepOverABadNetwork) {
  // The two modes are those of the two devices, which may differ as long as both search in the
  // same lobby.
  const DuelReport report = PlayDuel(4, GetParam().first, GetParam().second);
  EXPECT_EQ(report.Problems(), "");
  EXPECT_GT(report.movesCompared, 0);
}
// The tournament shares its lobby with the ranked matches.
INSTANTIATE_TEST_SUITE_P(, TwoDevicesInEvents,
                         testing::Values(std::pair(PlayModes::Tournament, PlayModes::Tournament),
                                         std::pair(PlayModes::Tournament, PlayModes::Ranked),
                                         std::pair(PlayModes::ClosedDeck, PlayModes::ClosedDeck)));

}  // namespace
}  // namespace sb
