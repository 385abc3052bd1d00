/*
 * Gives quest definitions their behaviour: which profile counter a quest reads, its description,
 * and lookup by id. The two authored collections are built on first use and then kept, so pointers
 * to their quests stay valid while the program runs. The counters are raw totals. Progress comes
 * from subtracting the value noted at the start.
 */
#include "meta/quests/quest.h"

#include "base/log.h"
#include "engine/localization.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

QuestCollection CollectionOf(const std::vector<QuestDefinition>& definitions) {
  QuestCollection quests;
  for (const QuestDefinition& definition : definitions)
    quests.questCollection.push_back({definition});
  return quests;
}

}  // namespace

bool BasicQuestScript::CanBeStarted(const PlayerDataManager&) const {
  // Merely reported: a quest without a kind still counts as startable, and its counter then reads
  // 0.
  if (kind == QuestKind::Undefined) Log::Error("Quest {} has no kind", uniqueId);
  return true;
}

int BasicQuestScript::GetCurrentRawValue(const PlayerDataManager& playerData) const {
  switch (kind) {
    using enum QuestKind;
    // The flag becomes a number so that it can be measured like the counters: from 0 at the start,
    // one edit gives a growth of 1.
    case QuestChangeCardInDeck: return playerData.deckEditedFlag ? 1 : 0;
    case QuestCompleteXEvents: return playerData.GetCompletedEventsCount();
    case QuestKillXMinionsRanked: return playerData.rankedMinionsKilled;
    case QuestOpenXBoosters: return playerData.openedBoostersCount;
    case QuestPlayXCasualMatches: return playerData.casualMatchesPlayed;
    case QuestPlayXMinionsPractice: return playerData.practiceMinionsPlayed;
    case QuestPlayXMinionsRanked: return playerData.rankedMinionsPlayed;
    case QuestPlayXPracticeMatches: return playerData.practiceMatchesPlayed;
    case QuestPlayXRankedMatches: return playerData.rankedMatchesPlayed;
    case QuestPlayXSpellsPractice: return playerData.practiceSpellsPlayed;
    case QuestPlayXSpellsRanked: return playerData.rankedSpellsPlayed;
    // Adds two counters, so 3 ranked and 2 casual spells read as 5.
    case QuestPlayXSpellsRankedOrCasual:
      return playerData.rankedSpellsPlayed + playerData.casualSpellsPlayed;
    case QuestWinXPracticeMatches: return playerData.practiceMatchesWon;
    case QuestWinXRankedMatches: return playerData.rankedMatchesWon;
    case Undefined: break;
  }
  // Reached for Undefined and for a value outside the enum, as the other cases return.
  Log::Error("Quest {} has no kind", uniqueId);
  return 0;
}

std::string BasicQuestScript::GetLocalizedQuestDesc() const {
  return Translate("Quest_Description/" + uniqueId);
}

const QuestCollection& QuestCollection::OneOff() {
  // Initialised once, on the first call, even if several threads arrive together.
  static const QuestCollection quests = CollectionOf(AuthoredOneOffQuests());
  return quests;
}

const QuestCollection& QuestCollection::Repeatable() {
  static const QuestCollection quests = CollectionOf(AuthoredRepeatableQuests());
  return quests;
}

const BasicQuestScript* QuestCollection::Find(std::string_view uniqueId) const {
  // Goes by reference, because the address of the element itself is returned. A copy would leave
  // the caller with a dangling pointer.
  for (const BasicQuestScript& quest : questCollection) {
    if (quest.uniqueId == uniqueId) return &quest;
  }
  return nullptr;
}

}  // namespace sb
