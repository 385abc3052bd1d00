// The counters that quests measure their progress by, on their way to the back end.
#include "base/json.h"
#include "player/player_data_manager.h"
#include "protocol/records/quests.h"

namespace sb {

void PlayerDataManager::UploadOnlineQuestCountersData(bool deleteOldFields) {
  if (!IsLoggedIn()) return;

  // The two records name the counters that they share alike.
  auto counters = FromJson<QuestCountersDataA>(ToJson(Counters()));
  counters.openedBoostersCount = openedBoostersCount;
  const Json uploaded = ToJson(counters);
  const TextMap values{{"QuestCounters", JsonText(uploaded)}};
  if (!deleteOldFields) return UpdateOnlineUserData(values);

  // One write may remove only so many keys.
  std::vector<std::string> replacedKeys, droppedKeys;
  for (const auto& member : uploaded.items()) replacedKeys.push_back(member.key());
  ForEachField(Counters(), [&](std::string_view name, int) {
    if (!uploaded.contains(name)) droppedKeys.emplace_back(name);
  });
  UpdateOnlineUserData(values, std::move(replacedKeys));
  UpdateOnlineUserData({}, std::move(droppedKeys));
}

}  // namespace sb
