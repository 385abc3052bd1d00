// Matches of the server program that is killed and started again on the same folder: every kind of
// room that a match is played in takes its two players back and nobody else, and the rated result
// of a match that the stop cut short has one stored result a side.
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "net/relay_view.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "protocol/records/progress_calls.h"
#include "protocol/records/quests.h"
#include "protocol/requests.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

class KilledServer : public testing::Test {
 protected:
  RelayVisitor& Arrive(const std::string& device) {
    return visitors.emplace_back(server->Url(), device);
  }

  // Killed, and started again on the same port and folder at once.
  void Restart() {
    // Longer than the relay takes to write a room that has changed.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string url = server->Url();
    server->Stop(SIGKILL);
    server.emplace(folder.Path(),
                   std::vector<std::string>{"--listen", url.substr(url.find("//") + 2)});
    for (RelayVisitor& visitor : visitors) {
      visitor.WaitUntil([&] { return visitor.Relay().State() == RelayState::Disconnected; });
      visitor.ReturnToLobby();
    }
  }

  const TempFolder folder;
  std::optional<ServerProcess> server{std::in_place, folder.Path()};
  std::deque<RelayVisitor> visitors;
};

struct MatchRoom {
  std::string name;
  RoomOptions options;
  std::string lobby;
};

// The moves that one side hears, with their senders.
struct Moves {
  explicit Moves(RelayClient& relay) : view(relay, "Battle") {
    view.On("Move", this, &Moves::Move);
  }
  void Move(int number, const RelayPlayer& sender) {
    heard.push_back(fmt::format("{} from {}", number, sender.name));
  }
  RelayView view;
  std::vector<std::string> heard;
};

// Both come back, each naming the other; each sees the other, and a move reaches the other side.
void ExpectBothBack(RelayVisitor& ann, RelayVisitor& bob, const std::string& room) {
  ASSERT_TRUE(bob.Enters(Joining(room, {ann.Id()}))) << room;
  ASSERT_TRUE(ann.Enters(Joining(room, {bob.Id()}))) << room;
  bob.WaitUntil([&] { return bob.Relay().OtherPlayers().size() == 1; });
  EXPECT_EQ(ann.Relay().OtherPlayers().at(0).name, bob.Id());
  EXPECT_EQ(bob.Relay().OtherPlayers().at(0).name, ann.Id());
  Moves annSends(ann.Relay()), bobHears(bob.Relay());
  annSends.view.CallAll("Move", 7);
  bob.WaitUntil([&] { return !bobHears.heard.empty(); });
  EXPECT_THAT(bobHears.heard, testing::ElementsAre("7 from " + ann.Id()));
}

TEST_F(KilledServer, EveryRoomOfAMatchTakesBackItsPlayersAndNoStranger) {
  RelayVisitor& stranger = Arrive("stranger");
  std::vector<std::pair<MatchRoom, std::pair<RelayVisitor*, RelayVisitor*>>> matches;
  const RoomOptions ranked{
      .properties = {{"C0", 1000}}, .lobbyProperties = {"C0"}, .emptyRoomTtlMs = 500};
  const RoomOptions closed{
      .properties = {{"C1", 3}}, .lobbyProperties = {"C1"}, .emptyRoomTtlMs = 500};
  const RoomOptions practice{.properties = {{"PracticeRoom", 1}}, .emptyRoomTtlMs = 500};
  const std::tuple<const char*, RoomOptions, std::string, RoomSearch> kinds[] = {
      {"BattleRoom_",
       ranked,
       "BattleRoom",
       {.lobby = "BattleRoom", .filter = "C0 < 1100 AND C0 > 900", .maxPlayers = 2}},
      {"ClosedDeckRoom_",
       closed,
       "ClosedDeckRoom",
       {.lobby = "ClosedDeckRoom", .filter = "C1 < 10 AND C1 > -4", .maxPlayers = 2}},
      {"BattleRoom_", practice, "", {.expectedProperties = {{"PracticeRoom", 1}}, .maxPlayers = 2}},
  };
  for (const auto& [prefix, options, lobby, search] : kinds) {
    RelayVisitor& maker = Arrive(fmt::format("maker {}{}", prefix, lobby));
    RelayVisitor& finder = Arrive(fmt::format("finder {}{}", prefix, lobby));
    const MatchRoom room{prefix + maker.Id(), options, lobby};
    ASSERT_TRUE(maker.Enters(Creating(room.name, options, lobby)));
    ASSERT_TRUE(finder.Enters([&](RelayClient& relay) { return relay.JoinRandomRoom(search); }));
    ASSERT_EQ(finder.Relay().Room()->name, room.name);
    matches.push_back({room, {&maker, &finder}});
  }
  // A direct duel, in the room that the challenger names once the challenge is accepted.
  RelayVisitor& challenged = Arrive("challenged");
  RelayVisitor& challenger = Arrive("challenger");
  challenger.Befriend(challenged);
  ASSERT_TRUE(challenged.Enters(Entering(challenged.Id(), {.maxPlayers = 2})));
  ASSERT_TRUE(challenger.Enters(Joining(challenged.Id())));
  const MatchRoom duel{"Duel" + challenged.Id() + "x",
                       {.maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}},
                       ""};
  challenger.Tell("AckChallenge", duel.name);
  challenged.WaitUntil([&] { return !challenged.told.empty(); });
  for (RelayVisitor* player : {&challenger, &challenged}) {
    player->ReturnToLobby();
    ASSERT_TRUE(player->Enters(Entering(duel.name, duel.options)));
  }
  matches.push_back({duel, {&challenger, &challenged}});

  Restart();
  for (const auto& [room, players] : matches) {
    const RoomAsk ways[] = {Joining(room.name), Joining(room.name, {players.first->Id()}),
                            Entering(room.name, room.options, room.lobby),
                            Creating(room.name, room.options, room.lobby)};
    for (const RoomAsk& way : ways) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << room.name;
    }
    ExpectBothBack(*players.first, *players.second, room.name);
    for (const RoomAsk& way : ways) {
      stranger.ReturnToLobby();
      EXPECT_FALSE(stranger.Enters(way)) << room.name << " with both back";
    }
  }
}

// A rated match cut by the stop: the games report after the server is back.
class RatedMatchAcrossARestart : public KilledServer {
 protected:
  RatedMatchAcrossARestart() {
    for (RelayVisitor* player : {&ann, &bob}) {
      warlords[player] = FromJson<std::string>(
          player->Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"})
              .functionResult);
    }
  }

  void Announce(RelayVisitor& one, RelayVisitor& other) {
    for (auto [self, them] : {std::pair(&one, &other), std::pair(&other, &one)}) {
      ASSERT_TRUE(FromJson<bool>(self->Call("rankedGameStarted", them->Id()).functionResult));
    }
  }
  ServerFunctionResult Report(RelayVisitor& self, RelayVisitor& them, float result) {
    return self.Call(
        "onRankedMatchOver",
        RankedMatchArgs{.hasWon = result, .challenger = them.Id(), .characterId = warlords[&self]});
  }
  int RatingOf(RelayVisitor& player) {
    return FromJson<ConnectionResult>(
               player.Call("onPlayerConnected", PlayerConnectedArgs{}).functionResult)
        .NewRating;
  }
  int CountedInTheGame(RelayVisitor& player) {
    const TextMap data = player.Ask(request::GetUserData{{"QuestCounters"}});
    if (!data.contains("QuestCounters")) return 0;
    return FromJson<QuestCountersDataA>(ParseJson(data.at("QuestCounters"))).rankedMatchesPlayed;
  }

  RelayVisitor& ann = Arrive("ann");
  RelayVisitor& bob = Arrive("bob");
  RelayVisitor& cat = Arrive("cat");
  RelayVisitor& dan = Arrive("dan");
  std::map<RelayVisitor*, std::string> warlords;
};

TEST_F(RatedMatchAcrossARestart, AQuitterLosesAndTwoLossesTakeNoRating) {
  // Ann and Bob climb, each by winning a match whose opponent's game is closed for good.
  const int start = RatingOf(cat);
  Announce(ann, cat);
  Announce(bob, dan);
  Restart();
  for (auto [winner, quitter] : {std::pair(&ann, &cat), std::pair(&bob, &dan)}) {
    const ServerFunctionResult won = Report(*winner, *quitter, 1);
    ASSERT_FALSE(won.error) << won.error->message;
    EXPECT_GT(RatingOf(*winner), start);
    EXPECT_EQ(CountedInTheGame(*quitter), 1) << "the quitter's loss, once";
    ASSERT_FALSE(Report(*winner, *quitter, 1).error);
    EXPECT_EQ(CountedInTheGame(*quitter), 1);
  }

  // Ann meets Bob, and the server is away longer than the countdowns: both games lose.
  const int ratings[] = {RatingOf(ann), RatingOf(bob)};
  Announce(ann, bob);
  Restart();
  ASSERT_FALSE(Report(ann, bob, 0).error);
  ASSERT_FALSE(Report(bob, ann, 0).error);
  EXPECT_EQ(RatingOf(ann), ratings[0]);
  EXPECT_EQ(RatingOf(bob), ratings[1]);
  // And once more after another restart, the answers stand.
  Restart();
  ASSERT_FALSE(Report(ann, bob, 0).error);
  EXPECT_EQ(RatingOf(ann), ratings[0]);
  EXPECT_EQ(RatingOf(bob), ratings[1]);
}

}  // namespace
}  // namespace sb
