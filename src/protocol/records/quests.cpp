/*
 * Loads each of the two quest lists on its first call and keeps it; if loading throws, the next
 * call tries again.
 */
#include "protocol/records/quests.h"

#include "base/content_file.h"

namespace sb {

const std::vector<QuestDefinition>& AuthoredOneOffQuests() {
  static const auto quests = LoadContent<std::vector<QuestDefinition>>("quests/one_off.json");
  return quests;
}

const std::vector<QuestDefinition>& AuthoredRepeatableQuests() {
  static const auto quests = LoadContent<std::vector<QuestDefinition>>("quests/repeatable.json");
  return quests;
}

}  // namespace sb
