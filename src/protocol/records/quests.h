// Quest definitions, as content/quests/ describes them to the game and to the back end, and the
// records in which the two exchange a player's progress.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "base/fields.h"

namespace sb {

// The counter of the profile whose growth a quest measures.
enum class QuestKind {
  Undefined,
  QuestChangeCardInDeck,
  QuestCompleteXEvents,
  QuestKillXMinionsRanked,
  QuestOpenXBoosters,
  QuestPlayXCasualMatches,
  QuestPlayXMinionsPractice,
  QuestPlayXMinionsRanked,
  QuestPlayXPracticeMatches,
  QuestPlayXRankedMatches,
  QuestPlayXSpellsPractice,
  QuestPlayXSpellsRanked,
  QuestPlayXSpellsRankedOrCasual,
  QuestWinXPracticeMatches,
  QuestWinXRankedMatches,
};
BOOST_DESCRIBE_ENUM(QuestKind, Undefined, QuestChangeCardInDeck, QuestCompleteXEvents,
                    QuestKillXMinionsRanked, QuestOpenXBoosters, QuestPlayXCasualMatches,
                    QuestPlayXMinionsPractice, QuestPlayXMinionsRanked, QuestPlayXPracticeMatches,
                    QuestPlayXRankedMatches, QuestPlayXSpellsPractice, QuestPlayXSpellsRanked,
                    QuestPlayXSpellsRankedOrCasual, QuestWinXPracticeMatches,
                    QuestWinXRankedMatches)

struct QuestDefinition {
  std::string uniqueId;
  QuestKind kind = QuestKind::Undefined;
  int rewardAmount = 0;  // Gems.
  int targetValue = 0;   // How much the counter must grow.
  SB_FIELDS(uniqueId, kind, rewardAmount, targetValue)
};

// Read on first use. Each throws JsonError.
const std::vector<QuestDefinition>& AuthoredOneOffQuests();  // In the order they are handed out.
const std::vector<QuestDefinition>& AuthoredRepeatableQuests();

struct OnlineActiveQuest {
  std::string uniqueId;
  int initialRawValue = 0;
  int lastRawValueShown = 0;
  bool isUnique = false;
  bool isNew = false;
  SB_FIELDS(uniqueId, initialRawValue, lastRawValueShown, isUnique, isNew)
};

struct OnlineQuestResult {
  std::string uniqueId;
  int reward = 0;  // Gems.
  SB_FIELDS(uniqueId, reward)
};

// The result of "updatePlayerQuests".
struct OnlineQuestUpdateResult {
  std::vector<OnlineQuestResult> completedQuests;
  std::vector<OnlineActiveQuest> currentQuests;
  SB_FIELDS(completedQuests, currentQuests)
};

// User data "QuestCounters". The other six counters live only on the device.
struct QuestCountersDataA {
  int rankedMatchesPlayed = 0;
  int rankedMatchesWon = 0;
  int casualMatchesPlayed = 0;
  int casualMatchesWon = 0;
  int practiceMatchesPlayed = 0;
  int practiceMatchesWon = 0;
  int rankedMinionsPlayed = 0;
  int rankedSpellsPlayed = 0;
  int rankedMinionsKilled = 0;
  int openedBoostersCount = 0;
  SB_FIELDS(rankedMatchesPlayed, rankedMatchesWon, casualMatchesPlayed, casualMatchesWon,
            practiceMatchesPlayed, practiceMatchesWon, rankedMinionsPlayed, rankedSpellsPlayed,
            rankedMinionsKilled, openedBoostersCount)
};

}  // namespace sb
