// What depends on the kind of match.
#include "base/one_of.h"
#include "battle/battle_manager.h"

namespace sb {

using enum MatchType;

bool BattleManager::IsNetworkedGame() const {
  return IsOneOf(matchType, Ranked, Practice, Tournament, DirectDuel, ClosedDeck);
}

// Undefined is on neither list of computer opponents, so it counts as human here, though
// IsNetworkedGame is false for it.
bool BattleManager::IsAgainstHuman() const { return !IsAgainstAI(); }

bool BattleManager::IsAgainstAI() const { return IsAgainstOnlineBot() || IsAgainstExpectedAI(); }

bool BattleManager::IsAgainstOnlineBot() const {
  return IsOneOf(matchType, RankedBot, PracticeBot, TournamentBot, ClosedDeckBot);
}

bool BattleManager::IsAgainstExpectedAI() const {
  return IsOneOf(matchType, PracticeOffline, EventAI, Tutorial);
}

bool BattleManager::IsDesiredHumanOpponent() const {
  return IsNetworkedGame() || IsAgainstOnlineBot();
}

bool BattleManager::IsNotifyGameStartedNeeded() const {
  return IsGameAlteringELO() || IsOneOf(matchType, ClosedDeck, ClosedDeckBot);
}

bool BattleManager::IsGameAlteringELO() const {
  return IsOneOf(matchType, Ranked, RankedBot, Tournament, TournamentBot);
}

// The list names the exceptions, so a kind added to MatchType is recorded unless it is put here.
// EventAI and DirectDuel are recorded, though neither alters the rating.
bool BattleManager::RequiresResultRecording() const {
  return !IsOneOf(matchType, Practice, PracticeBot, PracticeOffline, Tutorial);
}

bool BattleManager::ShowXpBar() const { return !IsOneOf(matchType, ClosedDeck, ClosedDeckBot); }

}  // namespace sb
