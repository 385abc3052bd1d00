// The arguments and results of the functions for quests, achievements, mines, adverts and friends.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace sb {

// "updatePlayerQuests" and "updateQuestsProgress" take a list of these as JSON text.
struct QuestState {
  std::string uniqueId;
  int lastRawValueShown = 0;
  int initialRawValue = 0;
  bool isUnique = false;
  SB_FIELDS(uniqueId, lastRawValueShown, initialRawValue, isUnique)
};

// "cancelQuest"
struct CancelQuestArgs {
  std::string questId;
  SB_FIELDS(questId)
};

// "claimAchievement". The back end works the gems out for itself.
struct AchievementClaim {
  std::string achievementId;
  int currentrank = 0;
  int gemsReceived = 0;
  SB_FIELDS(achievementId, currentrank, gemsReceived)
};

struct AchievementPrize {
  int Gems = 0;
  SB_FIELDS(Gems)
};

// The result of "digMine".
struct DigStart {
  std::int64_t Data = 0;  // Milliseconds since 1970.
  SB_FIELDS(Data)
};

// The result of "collectMineReward".
struct MineYield {
  int Data = 0;  // Gems.
  SB_FIELDS(Data)
};

// The result of "grantAdReward".
struct AdvertReward {
  int AdReward = 0;
  int AdsWatchedToday = 0;
  SB_FIELDS(AdReward, AdsWatchedToday)
};

// The most players that the back end lists as asked, asking or accepting, or as owing a referral
// gift.
inline constexpr int kMaxWaitingPlayers = 100;

// "updateFriendRequest"
struct FriendRequestAnswer {
  std::string userBackendId;
  bool accepted = false;
  SB_FIELDS(userBackendId, accepted)
};

// "sendReferralRequest"
struct ReferralArgs {
  std::string other;  // The referrer's player id.
  std::string playerName;
  SB_FIELDS(other, playerName)
};

}  // namespace sb
