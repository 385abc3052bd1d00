// Quests. Each measures how much one counter of the profile has grown since it started; the back
// end hands them out, completes them and pays for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/records/quests.h"

namespace sb {

class PlayerDataManager;

struct BasicQuestScript : QuestDefinition {
  bool CanBeStarted(const PlayerDataManager& playerData) const;
  // The value of the counter that its kind reads.
  int GetCurrentRawValue(const PlayerDataManager& playerData) const;
  std::string GetLocalizedQuestDesc() const;
};

struct QuestCollection {
  static const QuestCollection& OneOff();
  static const QuestCollection& Repeatable();

  std::vector<BasicQuestScript> questCollection;

  const BasicQuestScript* Find(std::string_view uniqueId) const;
};

struct ActiveQuest {
  const BasicQuestScript* questScript = nullptr;
  int initialRawValue = 0;
  int lastRawValueShown = 0;
  bool isUnique = false;  // It cannot be cancelled.
  bool isNew = false;     // Until its panel has played the entry animation.
};

struct QuestProgress {
  const BasicQuestScript* questScript = nullptr;
  int currentValue = 0;  // The growth since the start.
  int targetValue = 0;
};

enum class QuestEventType { Created = 0, Completed = 1, Cancelled = 2 };
BOOST_DESCRIBE_ENUM(QuestEventType, Created, Completed, Cancelled)

}  // namespace sb
