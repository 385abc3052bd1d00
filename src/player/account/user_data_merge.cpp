/*
 * Merges the texts stored for an account into the profile, and writes tips and settings back.
 * LoadOnlineData runs the merge part by part over one StoredValues view. What a missing or
 * unreadable value does differs by part: some fields keep what the device holds, others fall back
 * to a default. Tips and counters are read in two layouts, one record for the whole group or,
 * failing that, a key for each value; UploadOnlineTipsStatus writes the tips as one record.
 */
#include "cards/settings/game_static_data.h"
#include "player/account/account_merge.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Ties a flag's old key to its place in the stored record and in the profile, so that combining,
// reading old keys and uploading share one list. A flag left out of the table would be skipped by
// all three.
struct TipFlag {
  const char* legacyKey;
  bool TipsData::*stored;
  bool PlayerProfile::*held;
};

constexpr TipFlag kTipFlags[] = {
    {"deckTipSeenFlag", &TipsData::deckTipSeenFlag, &PlayerProfile::deckTipSeenFlag},
    {"mainMenuTipSeenFlag", &TipsData::mainMenuTipSeenFlag, &PlayerProfile::mainMenuTipSeenFlag},
    {"skillsTipSeenFlag", &TipsData::skillsTipSeenFlag, &PlayerProfile::skillsTipSeenFlag},
    {"questsTipSeenFlag", &TipsData::questsTipSeenFlag, &PlayerProfile::questsTipSeenFlag},
    {"changeWarlordTipSeenFlag", &TipsData::changeWarlordTipSeenFlag,
     &PlayerProfile::changeWarlordTipSeenFlag},
    {"ratedGameFlag", &TipsData::ratedGameFlag, &PlayerProfile::ratedGameFlag},
    {"deckEditedFlag", &TipsData::deckEditedFlag, &PlayerProfile::deckEditedFlag},
};

// What either side has seen or reached counts.
void CombineTips(PlayerProfile& profile, const TipsData& tips) {
  profile.tutorialCompletedFlag |= tips.tutorialCompletedFlag;
  profile.tutorialStageIndex = std::max(profile.tutorialStageIndex, tips.tutorialStageIndex);
  // Not combined: the account's value wins, even over a flag set on the device.
  profile.signedOutOfGameServiceFlag = tips.signedOutOfGameServiceFlag;
  for (const TipFlag& flag : kTipFlags) profile.*flag.held |= tips.*flag.stored;
}

// Older accounts keep each flag under a key of its own.
void ReadLegacyTips(PlayerProfile& profile, const StoredValues& data) {
  // Unlike CombineTips, this overwrites. An absent tutorial key keeps the device's value, but the
  // other flags turn false when their keys are absent.
  if (data.Has("tutorialCompleted")) profile.tutorialCompletedFlag = data.Flag("tutorialCompleted");
  data.Read("tutorialStageIndex", profile.tutorialStageIndex);
  profile.signedOutOfGameServiceFlag = data.Flag("signedOutOfGameServiceFlag");
  for (const TipFlag& flag : kTipFlags) profile.*flag.held = data.Flag(flag.legacyKey);
}

void MergeTipsAndSettings(PlayerProfile& profile, const StoredValues& data) {
  if (const auto tips = data.Get<TipsData>("TipsData")) {
    CombineTips(profile, *tips);
  } else {
    ReadLegacyTips(profile, data);
  }
  if (const auto settings = data.Get<OnlinePlayerSettings>("onlinePlayerSettings")) {
    profile.onlinePlayerSettings = settings;
    GameStaticData::musicOn = settings->musicOn;
    GameStaticData::soundFxOn = settings->soundFxOn;
  }
  // Absent ad data resets to the defaults, while absent settings above leave the profile as it is.
  profile.adsPlayerData = data.Get<AdsPlayerData>("AdsData").value_or(AdsPlayerData{});
}

void MergeBoxes(PlayerProfile& profile, const OnlinePlayerData& online) {
  profile.packBoxData.clear();
  for (const PackBoxData& box : online.PackBoxes) {
    profile.packBoxData.emplace_back(std::make_shared<PackBoxData>(box))->Init();
  }
}

void MergeEvents(PlayerProfile& profile, const OnlinePlayerData& online, const StoredValues& data) {
  profile.availableTimedEvents.clear();
  for (const TimedEventMainData& event : online.Events) {
    profile.availableTimedEvents.push_back(std::make_shared<TimedEventMainData>(event));
  }
  // Without a readable list the records already held stay, even though the events themselves were
  // just replaced.
  if (const auto records = data.Get<Json>("ActiveEvents")) {
    profile.playerEventData.clear();
    for (const Json& json : *records) {
      const auto record = TryFromJson<PlayerTimedEventData>(json);
      // A record whose event is not among the downloaded ones is dropped.
      if (record &&
          std::ranges::count(online.Events, record->TimedEventID, &TimedEventMainData::uniqueId)) {
        profile.playerEventData.push_back(std::make_shared<PlayerTimedEventData>(*record));
      }
    }
  }
  data.Read("currentClosedDeck", profile.currentClosedDeck);
  data.Read("PendingRewards", profile.pendingTournamentRewards);
  data.Read("CurrentTournamentTotalVictories", profile.tournamentTotalVictories);
  data.Read("BestTournamentVictories", profile.tournamentBestVictories);
  data.Read("CurrentTournamentVictories", profile.tournamentCurrentVictories);
}

void MergeQuests(PlayerDataManager& playerData, const StoredValues& data) {
  const auto quests = data.Get<std::vector<OnlineActiveQuest>>("activeQuests");
  // An unreadable list leaves both the quests and newQuestAvailable alone.
  if (!quests) return;
  // Taken before the old list is cleared and before unknown quests are dropped: three stored
  // against one held gives 2.
  playerData.newQuestAvailable = Count(*quests) - Count(playerData.activeQuests);
  playerData.activeQuests.clear();
  for (const OnlineActiveQuest& quest : *quests) {
    if (const BasicQuestScript* definition = playerData.FindQuest(quest.uniqueId)) {
      playerData.activeQuests.push_back(
          {definition, quest.initialRawValue, quest.lastRawValueShown, quest.isUnique});
    }
  }
}

void MergeFriends(PlayerProfile& profile, const OnlinePlayerData& online,
                  const StoredValues& data) {
  data.ReadPlayers("friendsRequestsSent", profile.friendsRequestsSent);
  data.ReadPlayers("pendingFriendsRequest", profile.pendingFriendRequests);
  data.ReadPlayers("pendingFriendsResponse", profile.pendingFriendResponses);
  // The key's presence is the answer; its value is not read.
  profile.hasSentReferralRequest = data.Has("ReferredPerson");
  if (online.PendingReferralGifts) profile.pendingReferralGifts = *online.PendingReferralGifts;
}

void MergeCounters(PlayerProfile& profile, const StoredValues& data) {
  const auto counters = data.Get<QuestCountersDataA>("QuestCounters");
  if (!counters) {
    // Older accounts keep each counter under its own name.
    profile.openedBoostersCount = data.Get<int>("openedBoostersCount").value_or(0);
    return profile.Counters().Fields([&](std::string_view name, int& counter) {
      // An absent counter becomes 0 and does not keep the device's count.
      counter = data.Get<int>(std::string(name)).value_or(0);
    });
  }
  profile.openedBoostersCount = counters->openedBoostersCount;
  // The two records name the counters that they share alike.
  const Json shared = ToJson(*counters);
  ReadJson(JsonCursor(shared, JsonRules::Wire), profile.Counters());
}

}  // namespace

void LoadOnlineData(PlayerDataManager& playerData, const OnlinePlayerData& online) {
  const StoredValues data(online.Data);
  MergeTipsAndSettings(playerData, data);
  // An absent or unknown name gives Neutral, replacing what the profile held.
  playerData.initialArmy =
      ParseEnum<CardArmy>(data.Text("initialArmy")).value_or(CardArmy::Neutral);
  MergeBoxes(playerData, online);
  MergeEvents(playerData, online, data);
  MergeQuests(playerData, data);
  MergeFriends(playerData, online, data);
  MergeCounters(playerData, data);
  playerData.activeExpansion = online.ActiveExpansions;
}

void PlayerDataManager::UploadOnlineTipsStatus(bool deleteOldFields) {
  if (!IsLoggedIn()) return;
  // The braces fill the first three fields in their order of declaration, so TipsData must keep
  // these three first and in this order.
  TipsData tips{tutorialCompletedFlag, tutorialStageIndex, signedOutOfGameServiceFlag};
  std::vector<std::string> legacyKeys{"tutorialCompleted", "tutorialCompletedFlag",
                                      "tutorialStageIndex"};
  for (const TipFlag& flag : kTipFlags) {
    tips.*flag.stored = this->*flag.held;
    legacyKeys.push_back(flag.legacyKey);
  }
  if (!deleteOldFields) legacyKeys.clear();
  // A failed write leaves the old keys in place, so ReadLegacyTips can still find the flags there.
  UpdateOnlineUserData({{"TipsData", JsonText(ToJson(tips))}}, std::move(legacyKeys));
}

void PlayerDataManager::UploadOnlinePlayerSettings() {
  if (!IsLoggedIn()) return;
  // Refreshed from GameStaticData first, so that the profile and the upload agree.
  onlinePlayerSettings = {GameStaticData::musicOn, GameStaticData::soundFxOn};
  UpdateOnlineString("onlinePlayerSettings", JsonText(ToJson(onlinePlayerSettings)));
}

}  // namespace sb
