#include "server/functions/matches.h"

#include "protocol/records/account_calls.h"
#include "protocol/records/match_rewards.h"
#include "protocol/records/quests.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/function_table.h"
#include "server/functions/progress_rules.h"
#include "server/functions/warlords.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kMatchKey[] = "AnnouncedMatch";
// The recent matches against a person that the player left unreported for a later one, oldest
// first. The opponent's win of one still counts as the player's loss.
constexpr char kAbandonedKey[] = "AbandonedMatches";
// Where a store of an earlier version kept the last of them alone.
constexpr char kLastAbandonedKey[] = "AbandonedMatch";
// Long enough for the opponent's win to come, also after a cut and a retry or two.
constexpr auto kAbandonedFor = std::chrono::minutes(15);
// More than a player leaves in that time; beyond it, no further match starts.
constexpr std::size_t kMostAbandoned = 8;
constexpr char kRatingKey[] = "Rating";
constexpr char kTallyKey[] = "RatedTally";
constexpr char kLastBattleKey[] = "LastBattleReported";
constexpr char kCountersKey[] = "QuestCounters";
constexpr char kLegacyPlayedKey[] = "rankedMatchesPlayed";

// The two games of a match announce it within moments of each other.
constexpr auto kPairingWindow = std::chrono::minutes(2);

std::optional<AnnouncedMatch> MatchUnder(const Player& player, const char* key) {
  return player.PrivateData().Get<std::optional<AnnouncedMatch>>(key);
}

bool IsRecent(const CallContext& call, const AnnouncedMatch& match) {
  return call.now - DateTime::FromUnixMs(match.startedAtMs) <= kPairingWindow;
}

std::vector<AnnouncedMatch> AbandonedOf(const Player& player) {
  auto abandoned = player.PrivateData().Get<std::vector<AnnouncedMatch>>(kAbandonedKey);
  if (std::optional<AnnouncedMatch> last = MatchUnder(player, kLastAbandonedKey)) {
    abandoned.push_back(std::move(*last));
  }
  return abandoned;
}

void SaveAbandoned(const Player& player, const std::vector<AnnouncedMatch>& abandoned) {
  player.PrivateData().Remove(kLastAbandonedKey);
  if (abandoned.empty()) return player.PrivateData().Remove(kAbandonedKey);
  player.PrivateData().Set(kAbandonedKey, abandoned);
}

// Those whose opponent's win can still come. False when the player has left too many of them.
bool Abandon(const CallContext& call, std::optional<AnnouncedMatch> left) {
  std::vector<AnnouncedMatch> abandoned = AbandonedOf(call.caller);
  std::erase_if(abandoned, [&](const AnnouncedMatch& match) {
    return call.now - DateTime::FromUnixMs(match.startedAtMs) > kAbandonedFor;
  });
  if (left) {
    if (abandoned.size() >= kMostAbandoned) return false;
    abandoned.push_back(std::move(*left));
  }
  SaveAbandoned(call.caller, abandoned);
  return true;
}

// A match against a person counts only once both have announced it, each naming the other.
bool RankedGameStarted(CallContext& call, const std::string& opponentId) {
  // The computer is always an even match.
  const Player opponent = opponentId.empty() ? call.caller : Player(call.store, opponentId);
  if (opponentId == call.caller.Id() || !opponent.Exists()) return false;

  const std::optional<AnnouncedMatch> earlier = AnnouncedMatchOf(call.caller);
  AnnouncedMatch match{opponentId, RatingOf(opponent), call.now.UnixMs()};
  // A game that announces its match again keeps the start, and what the other side has said.
  if (earlier && earlier->opponentId == opponentId && !earlier->IsReported()) {
    match.bothStarted = earlier->bothStarted;
    if (opponentId.empty()) match.startedAtMs = earlier->startedAtMs;
  } else if (!Abandon(call, earlier && earlier->bothStarted && !earlier->IsReported()
                                ? earlier
                                : std::nullopt)) {
    return false;
  }
  if (!opponentId.empty() && !match.bothStarted) {
    std::optional<AnnouncedMatch> theirs = AnnouncedMatchOf(opponent);
    if (theirs && theirs->opponentId == call.caller.Id() && !theirs->IsReported() &&
        IsRecent(call, *theirs)) {
      theirs->bothStarted = match.bothStarted = true;
      SaveAnnouncedMatch(opponent, *theirs);
    }
  }
  SaveAnnouncedMatch(call.caller, match);
  return true;
}

void OnMatchCancelled(CallContext& call, const std::string& opponentId) {
  const std::optional<AnnouncedMatch> match = AnnouncedMatchOf(call.caller);
  if (match && match->opponentId == opponentId) call.caller.PrivateData().Remove(kMatchKey);
}

int PayForWin(const CallContext& call) {
  const ProgressRules& rules = AuthoredProgressRules();
  OnlineDailyLimits limits = TodaysLimits(call);
  const int gems =
      std::clamp(rules.maxGemsFromWinsPerDay - limits.GemsEarnedToday, 0, rules.gemsPerWin);
  limits.GemsEarnedToday += gems;
  SaveLimits(call, limits);
  call.caller.Gems().Earn(gems);
  return gems;
}

void MoveRating(const CallContext& call, int opponentRating, float result,
                OnlineRankedMatchResult& answer) {
  const ProgressRules& rules = AuthoredProgressRules();
  const int rating = RatingOf(call.caller);
  answer.NewRating = rules.RatingAfter(rating, opponentRating, result);
  answer.EarnedRating = answer.NewRating - rating;
  // To be shown, until the opponent's side of the match is settled.
  answer.NewOpponentRating = rules.RatingAfter(opponentRating, rating, 1 - result);
  answer.EarnedOpponentRating = answer.NewOpponentRating - opponentRating;
  SetRating(call.caller, answer.NewRating);

  const SeasonData season = SeasonAt(call.now);
  answer.LastSeasonPlayed = season.SeasonNumber;
  call.caller.SetStatistic(season.StatisticName, answer.NewRating);
  call.caller.ReadOnlyData().Set("LastSeasonPlayed", season.SeasonNumber);
}

// One side's rated result of the announced match, paid by the back end's rules. The context is
// that side's, which may be the opponent of the caller.
OnlineRankedMatchResult& Settle(const CallContext& call, AnnouncedMatch& match,
                                const std::optional<Character>& warlord, float result) {
  const bool won = result == 1;
  const bool counts = result != 0 || LossCounts(call);
  OnlineRankedMatchResult& answer = match.rankedAnswer.emplace();
  const int xp = counts ? RankedMatchXp(won) : 0;
  answer.XP = warlord ? GainExperience(call.caller, *warlord, xp) : 0;
  answer.Reward = won ? PayForWin(call) : 0;
  MoveRating(call, match.opponentRating, result, answer);
  match.rankedResult = result;
  const RatedTally tally = RatedTallyOf(call.caller);
  call.caller.PrivateData().Set(kTallyKey, RatedTally{tally.played + counts, tally.won + won});
  NoteBattleReported(call);
  return answer;
}

// Gives back what a loss took from the player's rating.
void TakeBackRatingLoss(const CallContext& call, OnlineRankedMatchResult& answer) {
  const int rating = RatingOf(call.caller) - answer.EarnedRating;
  SetRating(call.caller, rating);
  call.caller.SetStatistic(SeasonAt(call.now).StatisticName, rating);
  answer.NewRating -= answer.EarnedRating;
  answer.EarnedRating = 0;
}

// The game of a player who left counts the match when it next signs in, as its own report would
// have. An older account keeps each counter under its own name, until its game writes the record.
void CountInTheirGame(const Player& player) {
  const DataBag data = player.UserData();
  if (!data.Has(kCountersKey) && data.Has(kLegacyPlayedKey)) {
    data.Set(kLegacyPlayedKey, data.Get<int>(kLegacyPlayedKey) + 1);
    return;
  }
  auto counters = data.Get<QuestCountersDataA>(kCountersKey);
  ++counters.rankedMatchesPlayed;
  data.Set(kCountersKey, counters);
}

// The opponent's side of the caller's match, while it is the one that both started.
struct TheirSide {
  CallContext call;
  AnnouncedMatch match;
  std::vector<AnnouncedMatch> abandoned;  // With the match taken out, when it is one of them.
  bool wasAbandoned = false;
};

std::optional<TheirSide> TheirSideOf(const CallContext& call, const AnnouncedMatch& match) {
  if (!match.bothStarted) return std::nullopt;
  const Player opponent(call.store, match.opponentId);
  const CallContext theirCall{call.store, call.settings, opponent, call.now};
  const auto isTheSame = [&](const AnnouncedMatch& theirs) {
    return theirs.opponentId == call.caller.Id() && theirs.bothStarted;
  };
  if (std::optional<AnnouncedMatch> theirs = AnnouncedMatchOf(opponent);
      theirs && isTheSame(*theirs)) {
    return TheirSide{theirCall, std::move(*theirs)};
  }
  std::vector<AnnouncedMatch> abandoned = AbandonedOf(opponent);
  const auto latest = std::ranges::find_if(abandoned.rbegin(), abandoned.rend(), isTheSame);
  if (latest == abandoned.rend()) return std::nullopt;
  AnnouncedMatch theirs = std::move(*latest);
  abandoned.erase(std::next(latest).base());
  return TheirSide{theirCall, std::move(theirs), std::move(abandoned), true};
}

// One match has one winner and one loser. A win settles the other side as a loss, whether or not
// its game ever reports: a player who quits, or whose game is closed, has lost. A loss that the
// other side has reported too takes no rating from either, for only a cut of both can give that.
void SettleTheirSide(const CallContext& call, const AnnouncedMatch& match,
                     OnlineRankedMatchResult& answer) {
  std::optional<TheirSide> their = TheirSideOf(call, match);
  if (!their) return;
  AnnouncedMatch& theirs = their->match;
  const Player& opponent = their->call.caller;
  const float result = *match.rankedResult;
  if (result == 1 && !theirs.IsReported()) {
    const std::optional<Character> warlord =
        opponent.Characters().empty() ? std::nullopt : std::optional(WarlordInUse(opponent));
    const int played = RatedTallyOf(opponent).played;
    const OnlineRankedMatchResult& lost = Settle(their->call, theirs, warlord, 0);
    if (RatedTallyOf(opponent).played > played) CountInTheirGame(opponent);
    answer.NewOpponentRating = lost.NewRating;
    answer.EarnedOpponentRating = lost.EarnedRating;
  } else if (result == 0 && theirs.rankedResult == 0 && theirs.rankedAnswer) {
    TakeBackRatingLoss(their->call, *theirs.rankedAnswer);
    TakeBackRatingLoss(call, answer);
    answer.NewOpponentRating = theirs.rankedAnswer->NewRating;
    theirs.rankedAnswer->NewOpponentRating = answer.NewRating;
    answer.EarnedOpponentRating = theirs.rankedAnswer->EarnedOpponentRating = 0;
  } else {
    return;
  }
  // An abandoned match has no report to come.
  if (their->wasAbandoned) {
    SaveAbandoned(opponent, their->abandoned);
  } else {
    SaveAnnouncedMatch(opponent, theirs);
  }
}

OnlineRankedMatchResult OnRankedMatchOver(CallContext& call, const RankedMatchArgs& args) {
  const Character warlord = call.caller.CharacterWithId(args.characterId);
  Require(args.hasWon == 0 || args.hasWon == 0.5f || args.hasWon == 1, "That is no result.");
  std::optional<AnnouncedMatch> match = AnnouncedMatchOf(call.caller);
  Require(match && match->opponentId == args.challenger, "No such match was announced.");
  // Also when the other side's win has settled it as a loss, whatever this game says.
  if (match->rankedAnswer) return *match->rankedAnswer;
  // A tournament's match is rated first and then goes to its event; an arena's only to its event.
  Require(!match->eventAnswer, "The match was an event's.");
  RequireResultPossible(call, *match, args.hasWon == 0);

  OnlineRankedMatchResult& answer = Settle(call, *match, warlord, args.hasWon);
  SettleTheirSide(call, *match, answer);
  SaveAnnouncedMatch(call.caller, *match);
  return answer;
}

}  // namespace

std::optional<AnnouncedMatch> AnnouncedMatchOf(const Player& player) {
  return MatchUnder(player, kMatchKey);
}

void SaveAnnouncedMatch(const Player& player, const AnnouncedMatch& match) {
  player.PrivateData().Set(kMatchKey, match);
}

TimeSpan ShortestBattle() {
  return std::chrono::seconds(AuthoredProgressRules().shortestBattleSeconds);
}

bool IsSoonerThanABattle(const CallContext& call, std::int64_t sinceMs) {
  return call.now - DateTime::FromUnixMs(sinceMs) < ShortestBattle();
}

bool IsSoonerThanABattleSinceTheLast(const CallContext& call, std::int64_t sinceMs) {
  return IsSoonerThanABattle(call, sinceMs) || IsSoonerThanABattleSinceTheLast(call);
}

bool IsSoonerThanABattleSinceTheLast(const CallContext& call) {
  return IsSoonerThanABattle(call, call.caller.PrivateData().Get<std::int64_t>(kLastBattleKey));
}

void NoteBattleReported(const CallContext& call) {
  call.caller.PrivateData().Set(kLastBattleKey, call.now.UnixMs());
}

void RequireResultPossible(const CallContext& call, const AnnouncedMatch& match, bool lost) {
  if (lost) return;
  if (match.opponentId.empty()) {
    // The second report of a tournament match follows the first at once.
    Require(match.IsReported() ? !IsSoonerThanABattle(call, match.startedAtMs)
                               : !IsSoonerThanABattleSinceTheLast(call, match.startedAtMs),
            "The match cannot be over yet.");
  } else {
    Require(match.bothStarted, "The opponent never started this match.");
    // A person may concede at once, but no one wins two battles within one battle's length.
    Require(match.IsReported() || !IsSoonerThanABattleSinceTheLast(call),
            "The last battle has only just ended.");
  }
}

bool LossCounts(const CallContext& call) { return !IsSoonerThanABattleSinceTheLast(call); }

RatedTally RatedTallyOf(const Player& player) {
  return player.PrivateData().Get<RatedTally>(kTallyKey);
}

int RatingOf(const Player& player) {
  return player.PrivateData().Get<int>(kRatingKey, AuthoredProgressRules().startingRating);
}

void SetRating(const Player& player, int rating) {
  player.PrivateData().Set(kRatingKey, rating);
  const DataBag record = player.ReadOnlyData();
  record.Set("MaxRating", std::max(rating, record.Get<int>("MaxRating")));
}

void AddMatchFunctions(FunctionTable& table) {
  table.Add("rankedGameStarted", RankedGameStarted);
  table.Add("onMatchCancelled", OnMatchCancelled);
  table.Add("onRankedMatchOver", OnRankedMatchOver);
}

}  // namespace sb
