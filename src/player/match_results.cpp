/*
 * Records how matches end and keeps the player's statistics. SaveMatchResult sorts a finished
 * match by type: ranked and event matches are reported to the back end, the others only change
 * counters on the device. A tournament match needs two reports, first the ranked one and then the
 * event one, and halfReportedMatch holds the answer to the first until the second succeeds. The
 * caller learns the outcome through done, which may run long after SaveMatchResult has returned.
 */
#include "base/log.h"
#include "battle/match_type.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "menu/match_context.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/match_rewards.h"

namespace sb {
namespace {

// Other modes, such as Tutorial, count nowhere. The three counters have the same type, so a
// swapped order at a call compiles and counts wrongly.
void CountFor(PlayModes mode, int& ranked, int& casual, int& practice) {
  if (mode == PlayModes::Ranked) ++ranked;
  if (mode == PlayModes::Casual) ++casual;
  if (mode == PlayModes::Practice) ++practice;
}

}  // namespace

// Only a result of exactly 1 is a win, so 0.5 earns what a loss does. Types outside both branches,
// such as Practice, and an EventAI match with no event selected go into the boost with 0.
int PlayerDataManager::GetXPFromMatch(MatchType matchType, float matchResult) {
  const bool won = matchResult == 1;
  int xp = 0;
  if (matchType == MatchType::Ranked || matchType == MatchType::RankedBot ||
      SupportMethods::IsTournamentGame(matchType)) {
    xp = RankedMatchXp(won);
  } else if (matchType == MatchType::EventAI && currentlySelectedEvent()) {
    xp = EventMatchXp(*currentlySelectedEvent()->eventMainData, won);
  }
  return BoostedXp(xp, IsXpBoostActive());
}

void PlayerDataManager::SaveMatchResult(MatchType matchType, float matchResult,
                                        const std::string& opponentId, MatchSaved done) {
  const bool won = matchResult == 1;
  switch (matchType) {
    case MatchType::Ranked:
    case MatchType::RankedBot:
    case MatchType::Tournament:
    case MatchType::TournamentBot:
      ReportRankedMatch(matchType, matchResult, opponentId, done);
      break;
    case MatchType::EventAI:
    case MatchType::ClosedDeck:
    case MatchType::ClosedDeckBot: ReportEventMatch(matchType, matchResult, done); break;
    case MatchType::Practice:
    case MatchType::PracticeBot:
    case MatchType::PracticeOffline:
      ++practiceMatchesPlayed;
      // Adds 1 for a win and 0 otherwise, since a bool converts to an int.
      practiceMatchesWon += won;
      done(true, {}, nullptr);
      break;
    case MatchType::DirectDuel:
      ++casualMatchesPlayed;
      casualMatchesWon += won;
      done(true, {}, nullptr);
      break;
    case MatchType::Tutorial:
      if (won) AdvanceTutorial();
      done(true, {}, nullptr);
      break;
    default:
      Log::Warning("A match of the type {} is not recorded", matchType);
      done(false, {}, nullptr);
  }
  // Saves the counters changed above. The answer to a report may still be on its way, so
  // ApplyRankedResult and ReportEventMatch save again when it comes.
  SavePlayerData();
}

int PlayerDataManager::CurrentHeroLevel() const {
  return heroInUse ? globalVars->GetHeroLevel(heroInUse->expPoints) : 0;
}

void PlayerDataManager::ReportRankedMatch(MatchType matchType, float matchResult,
                                          const std::string& opponentId, MatchSaved done) {
  // A retry after the second report of a tournament match failed repeats only that one.
  if (halfReportedMatch) return ReportEventMatch(matchType, matchResult, done);
  if (!heroInUse) return done(false, {}, nullptr);

  // The player's own data is updated before the second report is sent. If that report fails,
  // halfReportedMatch stays set and the retry skips this step, so rating, gems and counters are
  // not changed twice.
  const auto apply = [=, this](const OnlineRankedMatchResult& answer) {
    ApplyRankedResult(answer, matchResult == 1);
    if (!SupportMethods::IsTournamentGame(matchType)) return done(true, {}, &answer);
    halfReportedMatch = answer;
    ReportEventMatch(matchType, matchResult, done);
  };
  // The two results add up to 1: a win sends 1 and 0, and 0.5 sends 0.5 for both sides.
  const RankedMatchArgs args{.hasWon = matchResult,
                             .opponentHasWon = 1 - matchResult,
                             .xp = GetXPFromMatch(matchType, matchResult),
                             .challenger = opponentId,
                             .matchSeason = currentSeason(),
                             .characterId = heroInUse->backendCharacterId};
  // Ends in one of three ways: an answer to apply, a refusal by the server function, or a failure
  // of the call. Only the last passes an error on to done.
  CallForResult<OnlineRankedMatchResult>(
      this, Recorded(FunctionCall("onRankedMatchOver", args)), apply,
      [done](const ServerFunctionResult&) { done(false, {}, nullptr); },
      [done](const BackendError& error) { done(false, error, nullptr); });
}

void PlayerDataManager::ApplyRankedResult(const OnlineRankedMatchResult& answer, bool won) {
  // Must be read before expPoints is overwritten, or the check for new skills would have no
  // earlier level to compare with.
  const int levelBefore = CurrentHeroLevel();
  if (heroInUse) heroInUse->expPoints = answer.XP;
  CheckAndAddSkillNotification(levelBefore);
  // The back end works out rating and experience, so the answers replace the values here and are
  // not added to them.
  currentEloRating = answer.NewRating;
  CheckAndAddRankNotification();
  lastSeasonPlayed = answer.LastSeasonPlayed;

  ++rankedMatchesPlayed;
  if (won) {
    ++rankedMatchesWon;
    playerGems = MovedBalance(playerGems, answer.Reward);
  }
  UpdateRankedMatchGameServiceAchievement(rankedMatchesPlayed, won, rankedMatchesWon);
  SavePlayerData();
}

// Also serves as the second half of a tournament report, when ApplyRankedResult has already
// brought the level up to date. levelBefore then measures only what the event itself adds.
void PlayerDataManager::ReportEventMatch(MatchType matchType, float matchResult, MatchSaved done) {
  // An answer left over from a tournament match must not be handed to done as if it belonged to
  // this one.
  if (!SupportMethods::IsTournamentGame(matchType)) halfReportedMatch.reset();
  const int levelBefore = CurrentHeroLevel();
  UpdateEventProgress(matchType, matchResult, [=, this](bool ok, const BackendError& error) {
    // Copied before the reset, because done still needs it. The pointer passed below leads to this
    // local copy, so it is valid only while done runs and must not be kept.
    const std::optional<OnlineRankedMatchResult> rankedAnswer = halfReportedMatch;
    if (ok) halfReportedMatch.reset();
    CheckAndAddSkillNotification(levelBefore);
    SavePlayerData();
    done(ok, error, rankedAnswer ? &*rankedAnswer : nullptr);
  });
}

void PlayerDataManager::AdvanceTutorial() {
  // The index moves on first: with three stages, winning the last one takes it from 2 to 3 and
  // completes the tutorial.
  if (++tutorialStageIndex >= Count(tutorialStages)) tutorialCompletedFlag = true;
  UploadOnlineTipsStatus(false);
}

void PlayerDataManager::NotifyRankedGameStarted(const std::string& opponentId, MatchType matchType,
                                                std::function<void()> start,
                                                std::function<void()> cancel) {
  // Without this, the result of the new match would be taken for a retry of an old one and its
  // ranked report left out.
  halfReportedMatch.reset();
  const auto onAnswer = [=, this](bool accepted) {
    if (!accepted) return cancel();
    // The match starts before the event data is sent, so it does not wait for that call. A refusal
    // and a failed call both end in cancel.
    start();
    if (SupportMethods::IsTournamentGame(matchType) ||
        SupportMethods::IsClosedDeckGame(matchType)) {
      UpdateCurrentEventMatchOnlineData();
    }
  };
  CallForResult<bool>(this, FunctionCall("rankedGameStarted", opponentId), onAnswer,
                      [cancel](const BackendError&) { cancel(); });
}

// The analytics event gets the opposite flag, true once the match proper has begun. Only then is
// the back end told, and nothing waits for its answer.
void PlayerDataManager::CancelMatch(const std::string& opponentId, bool beforeMatchProper,
                                    std::string_view uiState) {
  gameAnalytics->SendMatchCancelled(opponentId, !beforeMatchProper, uiState);
  if (!beforeMatchProper) CallFunction(this, FunctionCall("onMatchCancelled", opponentId));
}

// Both kinds of spell share one counter per mode. Other card types are not counted, though the
// profile is saved all the same.
void PlayerDataManager::PlayedCard(PlayModes mode, const RawCardScript* card) {
  const CardTypeOptions type = card->cardType;
  if (type == CardTypeOptions::minion) AddMinionPlayed(mode);
  if (type == CardTypeOptions::nonTargetSpell || type == CardTypeOptions::targetedSpell) {
    AddSpellPlayed(mode);
  }
  SavePlayerData();
}

void PlayerDataManager::KilledUnit(PlayModes mode, const RawCardScript* card) {
  if (card->cardType == CardTypeOptions::minion) AddMinionKilled(mode);
  SavePlayerData();
}

void PlayerDataManager::AddMinionPlayed(PlayModes mode) {
  CountFor(mode, rankedMinionsPlayed, casualMinionsPlayed, practiceMinionsPlayed);
}

void PlayerDataManager::AddSpellPlayed(PlayModes mode) {
  CountFor(mode, rankedSpellsPlayed, casualSpellsPlayed, practiceSpellsPlayed);
}

void PlayerDataManager::AddMinionKilled(PlayModes mode) {
  CountFor(mode, rankedMinionsKilled, casualMinionsKilled, practiceMinionsKilled);
}

}  // namespace sb
