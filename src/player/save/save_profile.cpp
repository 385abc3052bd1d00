/*
 * Copies the live state into records and writes them, the reverse of what LoadPlayerData does. The
 * profile and the flags are saved together in two files, while the referrals are written
 * separately whenever one is added. Clearing deletes the first two files and loads again, which
 * ends in a starter profile. A field added to a record has to be handled on both the saving and
 * the loading side.
 */
#include "base/math.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "player/player_data_manager.h"
#include "player/save/save_file.h"
#include "player/save/save_records.h"

namespace sb {

constexpr float kSecondsAfterDeleting = 0.2f;

void PlayerDataManager::SavePlayerData() {
  // The profile record carries no password, so the next load depends on this copy.
  Device::Current().credentials.SetPassword(GameStaticData::loginPassword);
  ProfileFile(dataVersion).Write(ProfileRecord());
  SaveAdditionalData();
}

PlayerData PlayerDataManager::ProfileRecord() {
  PlayerData record;
  record.playerName = playerName();
  record.loginName = GameStaticData::loginName;
  record.backendPlayerId = ProfileOwnerId();
  record.playerNameOnline = GameStaticData::playerNameOnline;

  ExtractDeckInfo(record);
  for (const OwnedCard& card : ownedCardsCollection.ownedCards) {
    record.ownedCardsData.push_back(
        {card.cardScript->uniqueId, card.numberOfCopies, card.isNewCard});
  }
  for (const auto& hero : ownedHeroCollection)
    record.ownedHeroesData.push_back(hero->GetSerialData());
  for (const ActiveQuest& quest : activeQuests) {
    record.activeQuests.push_back(
        {quest.questScript->uniqueId, quest.initialRawValue, quest.lastRawValueShown});
  }

  record.playerGold = playerGold;
  record.playerGems = playerGems;
  record.maxSeasonRankStars = maxSeasonRankStars;
  record.unlockedPracticeDecks = unlockedPracticeDecks;
  record.lastQuestAddedIndex = nextQuestIndex;
  record.Counters() = Counters();
  record.musicOn = GameStaticData::musicOn;
  record.soundFxOn = GameStaticData::soundFxOn;
  record.notificationsOn = GameStaticData::notificationsOn;
  record.tutorialCompletedFlag = tutorialCompletedFlag;
  record.activeExpansion = activeExpansion;
  record.inventoryTimestamp = inventoryTimestamp;
  record.tutorialStageIndex = tutorialStageIndex;
  return record;
}

void PlayerDataManager::ExtractDeckInfo(PlayerData& record) const {
  auto& written = record.ownedCustomDecks;
  // With a deck in use, -1 stands until the loop finds it.
  record.lastUsedDeck = deckInUse ? -1 : 0;
  for (const auto& deck : customDecks) {
    CustomDeckData saved = deck->GetSerialData();
    // Decks without a warlord are not written, so the index counts written decks. If the second of
    // three is skipped and the third is in use, lastUsedDeck is 1.
    if (saved.heroID.empty()) continue;
    if (deckInUse && *deck == *deckInUse) record.lastUsedDeck = Count(written);
    written.push_back(std::move(saved));
  }
  // Shelved decks go last, which leaves the index found above valid.
  written.insert(written.end(), shelvedDecks.begin(), shelvedDecks.end());
}

void PlayerDataManager::SaveAdditionalData() const {
  FlagsFile(dataVersion)
      .Write(PlayerAdditionalData{
          .deckTipSeenFlag = deckTipSeenFlag,
          .mainMenuTipSeenFlag = mainMenuTipSeenFlag,
          .skillsTipSeenFlag = skillsTipSeenFlag,
          .questsTipSeenFlag = questsTipSeenFlag,
          .changeWarlordTipSeenFlag = changeWarlordTipSeenFlag,
          .ratedGameFlag = ratedGameFlag,
          .openedBoostersCount = openedBoostersCount,
          .lastOneOffQuestShown = lastOneOffQuestShown,
          .isGuestAccount = isGuestAccount,
      });
}

// The file is rewritten from the list in memory, so the list must have been loaded first or older
// referrals are lost.
void PlayerDataManager::SaveReferralData(std::string newReferral) {
  referralData.push_back(std::move(newReferral));
  ReferralFile().Write(ReferralData{referralData});
}

// A routine that spans two waits, so the manager has to outlive them. The reload must come after
// the last deletion, or it would bring the old profile back. It leaves the login details alone;
// those go only when clearOnlineData is set.
Routine PlayerDataManager::ClearLocalPlayerData(bool clearOnlineData) {
  ProfileFile(dataVersion).Delete();
  co_await Seconds(kSecondsAfterDeleting);
  FlagsFile(dataVersion).Delete();
  co_await Seconds(kSecondsAfterDeleting);

  // An answer of the back end may have saved the old profile again meanwhile.
  ProfileFile(dataVersion).Delete();
  FlagsFile(dataVersion).Delete();
  LoadPlayerData();
  if (clearOnlineData) ClearOnlineData();
}

void PlayerDataManager::ClearOnlineData() {
  GameStaticData::ClearLoginDetails(true);
  Device::Current().credentials.Clear();
  LogoutBackend();
  fullUserInfo.reset();
  hasDownloadUserData = false;
}

}  // namespace sb
