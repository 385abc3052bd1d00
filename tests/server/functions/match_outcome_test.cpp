// Two games of one rated match, on the server's real port: whatever each reports, or fails to, the
// match has one winner and one loser.
#include <gmock/gmock.h>

#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "protocol/records/progress_calls.h"
#include "protocol/records/quests.h"
#include "protocol/records/rewards.h"
#include "protocol/requests.h"
#include "server/functions/matches.h"
#include "support/test_client.h"
#include "support/tls_server.h"

namespace sb {
namespace {

struct Side {
  TestClient client;
  std::string warlord;
};

class OneRatedMatch : public testing::Test {
 protected:
  OneRatedMatch() {
    for (Side* side : {&north, &south}) {
      side->client.SignIn(side == &north ? "north" : "south");
      side->warlord = FromJson<std::string>(
          side->client.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"})
              .functionResult);
    }
  }

  Side& OpponentOf(const Side& side) { return &side == &north ? south : north; }

  // Above the lowest rating, where a loss can take some: a win against the computer.
  void ClimbOnce(Side& side) {
    side.client.Call("rankedGameStarted", "");
    clock.Advance(ShortestBattle());
    ASSERT_FALSE(Report(side, 1, "").error);
  }

  // Both games announce it, and it lasts a battle.
  void Start() {
    for (Side* side : {&north, &south}) {
      ASSERT_TRUE(FromJson<bool>(
          side->client.Call("rankedGameStarted", OpponentOf(*side).client.Id()).functionResult));
    }
    clock.Advance(ShortestBattle());
  }

  ServerFunctionResult Report(Side& side, float result, std::optional<std::string> opponent = {}) {
    return side.client.Call(
        "onRankedMatchOver",
        RankedMatchArgs{.hasWon = result,
                        .challenger = opponent.value_or(OpponentOf(side).client.Id()),
                        .characterId = side.warlord});
  }
  OnlineRankedMatchResult Answer(Side& side, float result) {
    const ServerFunctionResult answer = Report(side, result);
    EXPECT_FALSE(answer.error) << answer.error->message;
    return FromJson<OnlineRankedMatchResult>(answer.functionResult);
  }

  int RatingOf(Side& side) {
    return FromJson<ConnectionResult>(
               side.client.Call("onPlayerConnected", PlayerConnectedArgs{}).functionResult)
        .NewRating;
  }
  // As the game counts them when it signs in.
  int CountedInTheGame(Side& side) {
    const TextMap data = side.client.Ask(request::GetUserData{{"QuestCounters"}});
    if (!data.contains("QuestCounters")) return 0;
    return FromJson<QuestCountersDataA>(ParseJson(data.at("QuestCounters"))).rankedMatchesPlayed;
  }
  // The first step of "Play 3 ranked matches".
  bool PlayedThree(Side& side) {
    const AchievementClaim claim{.achievementId = "PlayRank"};
    return FromJson<AchievementPrize>(side.client.Call("claimAchievement", claim).functionResult)
               .Gems > 0;
  }

  VirtualClock clock;
  TlsServer server;
  Side north{TestClient(server.Connect())};
  Side south{TestClient(server.Connect())};
};

// The south's game is closed mid-match and never reports; the north waits the countdown out.
TEST_F(OneRatedMatch, TheOpponentsWinIsTheQuittersLossOnceWhateverItsGameSaysLater) {
  ClimbOnce(south);
  const int before = RatingOf(south);

  Start();
  const OnlineRankedMatchResult won = Answer(north, 1);
  EXPECT_GT(won.Reward, 0);
  const int afterOne = RatingOf(south);
  EXPECT_LT(afterOne, before);
  EXPECT_EQ(won.NewOpponentRating, afterOne);
  EXPECT_FALSE(PlayedThree(south)) << "a win and one loss";
  EXPECT_EQ(CountedInTheGame(south), 1) << "where the game, which never wrote them, looks";

  // A game that comes back and reports after all is answered as the loss was settled.
  const OnlineRankedMatchResult late = Answer(south, 0);
  EXPECT_EQ(late.NewRating, afterOne);
  EXPECT_GT(late.XP, 0) << "the loss's experience, not none";
  EXPECT_EQ(ToJson(Answer(south, 0)), ToJson(late));
  EXPECT_EQ(RatingOf(south), afterOne);
  EXPECT_FALSE(PlayedThree(south)) << "the late report is no second match";
  EXPECT_EQ(CountedInTheGame(south), 1);

  // Nor does a late claim of a win make it one, or pay it.
  Start();
  ASSERT_FALSE(Report(north, 1).error);
  const int afterTwo = RatingOf(south);
  EXPECT_LT(afterTwo, afterOne);
  const OnlineRankedMatchResult claimed = Answer(south, 1);
  EXPECT_EQ(std::tuple(claimed.Reward, claimed.NewRating), std::tuple(0, afterTwo));
  EXPECT_LT(claimed.EarnedRating, 0);
  EXPECT_EQ(RatingOf(south), afterTwo);
  EXPECT_TRUE(PlayedThree(south));
  EXPECT_EQ(CountedInTheGame(south), 2);
}

// A game that drops, starts again and is in its next match before the countdown has run out has
// still lost the one it left.
TEST_F(OneRatedMatch, AMatchLeftForTheNextIsLostAllTheSame) {
  ClimbOnce(south);
  Start();
  const int before = RatingOf(south);
  ASSERT_TRUE(FromJson<bool>(south.client.Call("rankedGameStarted", "").functionResult));
  ASSERT_FALSE(Report(north, 1).error);
  EXPECT_LT(RatingOf(south), before);
  EXPECT_TRUE(Report(south, 0).error) << "the match left behind takes no report";

  // It is lost once: a second win over the same match moves nothing.
  const int after = RatingOf(south);
  ASSERT_FALSE(Report(north, 1).error);
  EXPECT_EQ(RatingOf(south), after);
  clock.Advance(ShortestBattle());
  ASSERT_FALSE(Report(south, 1, "").error) << "the match against the computer goes on";
}

// Nor does announcing more matches before the countdown has run out, with a friend's help.
TEST_F(OneRatedMatch, EveryMatchLeftBehindIsLost) {
  TestClient pal(server.Connect());
  pal.SignIn("pal");
  Start();
  for (const std::string& next : {pal.Id(), std::string()}) {
    ASSERT_TRUE(FromJson<bool>(south.client.Call("rankedGameStarted", next).functionResult));
    if (!next.empty()) pal.Call("rankedGameStarted", south.client.Id());
  }
  ASSERT_FALSE(Report(north, 1).error);
  EXPECT_EQ(CountedInTheGame(south), 1);

  // Someone who leaves match after match without a word soon starts no more.
  int started = 0;
  for (int match = 0; match < 20; ++match) {
    TestClient& other = match % 2 ? north.client : pal;
    const bool starts =
        FromJson<bool>(south.client.Call("rankedGameStarted", other.Id()).functionResult);
    other.Call("rankedGameStarted", south.client.Id());
    started += starts;
  }
  EXPECT_LT(started, 20);
  EXPECT_GT(started, 4);
}

// A cut of both games ends the match with both counting down to a defeat, each in either order.
TEST_F(OneRatedMatch, TwoLossesTakeNoRatingAndTwoWinsPayOne) {
  ClimbOnce(north);
  ClimbOnce(south);
  for (Side* first : {&north, &south}) {
    const int ratings[] = {RatingOf(north), RatingOf(south)};
    Start();
    const OnlineRankedMatchResult lost = Answer(*first, 0);
    EXPECT_LT(lost.EarnedRating, 0) << "as far as anyone knows yet";
    const OnlineRankedMatchResult second = Answer(OpponentOf(*first), 0);
    EXPECT_EQ(std::tuple(second.EarnedRating, second.NewRating),
              std::tuple(0, ratings[first == &north]));
    EXPECT_EQ(RatingOf(north), ratings[0]);
    EXPECT_EQ(RatingOf(south), ratings[1]);
    const OnlineRankedMatchResult again = Answer(*first, 0);
    EXPECT_EQ(std::tuple(again.EarnedRating, again.NewRating),
              std::tuple(0, ratings[first == &south]));
  }

  // A player who dropped and came back after the other had left: both claim the win.
  Start();
  const int southBefore = RatingOf(south);
  EXPECT_GT(Answer(north, 1).Reward, 0);
  const OnlineRankedMatchResult claimed = Answer(south, 1);
  EXPECT_EQ(claimed.Reward, 0);
  EXPECT_LT(RatingOf(south), southBefore);
}

}  // namespace
}  // namespace sb
