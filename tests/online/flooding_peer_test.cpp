// However often a peer asks, the game answers no more than an honest peer's asking needs, and so
// stays within what the relay lets one client send.
#include "battle/flow/turn_engine.h"
#include "online/scripted_match.h"
#include "support/log_capture.h"

namespace sb {
namespace {

// Within the peer's own allowance for this long, for its frames cost a little more than one each.
constexpr int kPerSecond = 80;
constexpr double kLongest = 30;

class Flooder : public ScriptedMatch {
 public:
  // Every battle message that the peer has heard from the game.
  int HeardFromGame() {
    int count = 0;
    for (const char* message :
         {"ReceiveStartGame", "ReceiveAckStartGame", "ReceiveRandomNumbers", "ReceiveDeckData",
          "ReceiveClosedDeckData", "ReceiveEnemyMulligan", "ReceiveRequestMulliganResend",
          "ReceiveMulliganAck", "ReceiveWrongRoom", "ReceivePlayerAction",
          "ReceiveResendLostActions", "ReceiveEnemyForfeit", "ReceiveChatMessage",
          "ReceiveResetActionCounter"})
      count += Count(peer->Heard(message));
    return count;
  }

  // Says something kPerSecond times a second for that long, the nth time with `n`, and counts the
  // times that the game was out of its room.
  int Flood(double seconds, const std::function<void(int n)>& say) {
    const long perFrame = std::lround(kPerSecond * frameSeconds);
    int drops = 0;
    for (int frame = 0, n = 0; frame < seconds / frameSeconds; ++frame) {
      for (int i = 0; i < perFrame; ++i) say(++n);
      Step();
      if (!Connection::Relay().InRoom()) {
        ++drops;
        WaitUntil("the room again", [] { return Connection::Relay().InRoom(); });
      }
    }
    return drops;
  }

  void ExpectGoesOn() {
    EXPECT_FALSE(battle->IsOver());
    EXPECT_FALSE(IsOn("DisconnectPopup"));
  }
};

class FloodingPeer : public testing::Test, public Flooder {
 protected:
  using ScriptedMatch::Run;
};

TEST_F(FloodingPeer, MulliganRequestsAreAnsweredOnlyAsOftenAsAGameAsksAndOnlyUntilItsFirstMove) {
  ReachPeersTurn();
  const int choicesBefore = Count(peer->Heard("ReceiveEnemyMulligan"));
  const int acksBefore = Count(peer->Heard("ReceiveMulliganAck"));
  const LogCapture log(LogLevel::Warning);

  EXPECT_EQ(Flood(kLongest, [this](int n) { peer->Say("ReceiveRequestMulliganResend", n); }), 0);
  ExpectGoesOn();
  const int choices = Count(peer->Heard("ReceiveEnemyMulligan")) - choicesBefore;
  EXPECT_GE(choices, kLongest / 3);
  EXPECT_LE(choices, kLongest / 2 + 1);
  EXPECT_EQ(Count(peer->Heard("ReceiveMulliganAck")) - acksBefore, choices);
  EXPECT_LE(Count(log.Lines()), 2 * choices);

  Send({"startPvPTurn"});
  const int heardBefore = HeardFromGame();
  EXPECT_EQ(Flood(5, [this](int n) { peer->Say("ReceiveRequestMulliganResend", n); }), 0);
  ExpectGoesOn();
  EXPECT_LE(HeardFromGame() - heardBefore, 1);  // The receipt of the move.
}

struct Flooding {
  const char* name;
  std::function<void(ScriptedMatch&, int n)> say;
};

void PrintTo(const Flooding& flooding, std::ostream* out) { *out << flooding.name; }

// The peer has made one move, and the game two.
const Flooding kFloods[] = {
    {"MulliganRequests",
     [](ScriptedMatch& match, int n) { match.peer->Say("ReceiveRequestMulliganResend", n); }},
    {"Mulligans",
     [](ScriptedMatch& match, int) { match.peer->Say("ReceiveEnemyMulligan", match.KeepAll()); }},
    {"RequestsForEveryMove",
     [](ScriptedMatch& match, int) { match.peer->Say("ReceiveResendLostActions", 0); }},
    {"MovesThatEachWantAReceipt",
     [](ScriptedMatch& match, int n) {
       ScriptedMatch::Send(*match.peer, {.type = "startPvPTurn", .number = n + 1, .turn = 2});
     }},
    {"MovesEachAfterAGap",
     [](ScriptedMatch& match, int n) {
       const int next = n / 2 + 2;
       ScriptedMatch::Send(*match.peer,
                           {.type = "startPvPTurn", .number = n % 2 ? next : next + 5, .turn = 2});
     }},
    {"AllOfThem", [](ScriptedMatch& match, int n) { kFloods[n % 5].say(match, n / 5 + 1); }},
};

class FloodAfterTheOpening : public testing::TestWithParam<Flooding>, public Flooder {
 protected:
  using ScriptedMatch::Run;
};

TEST_P(FloodAfterTheOpening, LeavesTheGameWithinAFewFramesASecond) {
  ReachPeersTurn();
  Send({"endTurn"});
  WaitUntil("our turn", [&] { return battle->allowPlayerActionsFlag; });
  battle->turns->EndTurnClick();
  WaitUntil("the peer's turn", [&] { return battle->allowEnemyActionsFlag; });
  Run(1);
  const int heardBefore = HeardFromGame();

  constexpr double kSeconds = 5;
  EXPECT_EQ(Flood(kSeconds, [&](int n) { GetParam().say(*this, n); }), 0);
  ExpectGoesOn();
  EXPECT_LE(HeardFromGame() - heardBefore, 10 * kSeconds);
}
INSTANTIATE_TEST_SUITE_P(, FloodAfterTheOpening, testing::ValuesIn(kFloods),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sb
