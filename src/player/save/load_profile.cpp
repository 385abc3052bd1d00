/*
 * Rebuilds the player's state from the save files: the profile, then the flags, then the
 * referrals, with starter values when no profile can be read. Saved ids are looked up among the
 * present cards, warlords and quests. What matches nothing is logged and dropped, except decks,
 * which are shelved so that the next save writes them back. The steps depend on each other, since
 * the decks decide the current warlord and that warlord may then decide the deck.
 */
#include "base/log.h"

#include <algorithm>
#include "base/math.h"
#include "cards/decks/cards_collection.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "player/player_data_manager.h"
#include "player/save/save_file.h"
#include "player/save/save_records.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

using enum SaveFile::IfUnreadable;

constexpr int kStarterGold = 20;
constexpr int kStarterGems = 200;

// A password found in an old profile wins over the stored one and is moved into the credential
// store. An empty field means that the store is the place to look.
std::string StoredPassword(const PlayerData& record) {
  CredentialStore& credentials = Device::Current().credentials;
  if (record.loginPassword.empty()) return credentials.Password();
  credentials.SetPassword(record.loginPassword);
  return record.loginPassword;
}

}  // namespace

// This also runs on a manager that is already in use, as after ClearLocalPlayerData. The parsers
// append, so without the clearing a second load would list decks, warlords and quests twice.
void PlayerDataManager::LoadPlayerData() {
  playerEventData.clear();
  availableEventsList.clear();
  customDecks.clear();
  shelvedDecks.clear();
  ownedHeroCollection.clear();
  ownedCardsCollection = {};
  // The definitions outlive a profile, and would show its marks to the next player.
  for (const RawCardScript* card : fullCardCollection) card->isNew = false;
  activeQuests.clear();
  deckInUse = nullptr;
  SetCurrentHero(nullptr);

  if (const auto record = ProfileFile(dataVersion).Read<PlayerData>(SetAside)) {
    ApplyProfile(*record);
  } else {
    Log::Info("Starting with a new profile");
    LoadStarterData();
  }

  // Without a readable flags file these two keep their present values, while the tips count as
  // unseen again.
  const PlayerAdditionalData noFlags{.openedBoostersCount = openedBoostersCount,
                                     .isGuestAccount = isGuestAccount};
  ApplyFlags(FlagsFile(dataVersion).Read<PlayerAdditionalData>(SetAside).value_or(noFlags));
  SyncGemCounters();
  SyncGoldCounters();
  // An unreadable referral file stays under its name, and the list starts empty.
  referralData = ReferralFile().Read<ReferralData>(Keep).value_or(ReferralData{});
  finishedLoading = true;
}

void PlayerDataManager::ApplyProfile(const PlayerData& record) {
  SetPlayerName(record.playerName);
  GameStaticData::playerNameOnline = record.playerNameOnline;
  SetLoginData(record.loginName, StoredPassword(record));
  backendPlayerId = record.backendPlayerId;

  // Decks come first because they set deckInUse, which GetHeroFromCollection needs below.
  ParseDecks(record);
  ParseOwnedCardCollection(record.ownedCardsData);
  // Has to follow the parsing: it adds the cards that are not listed yet, and run earlier it would
  // give each saved card a second entry.
  UpdateCardCollection();
  ParseHeroCollection(record.ownedHeroesData);
  SetCurrentHero(GetHeroFromCollection());
  // May override the deck that ParseDecks chose.
  ChooseDeckOfCurrentHero();
  ParseActiveQuests(record.activeQuests);

  playerGold = record.playerGold;
  playerGems = record.playerGems;
  maxSeasonRankStars = record.maxSeasonRankStars;
  unlockedPracticeDecks = record.unlockedPracticeDecks;
  nextQuestIndex = record.lastQuestAddedIndex;
  Counters() = record.Counters();
  GameStaticData::musicOn = record.musicOn;
  GameStaticData::soundFxOn = record.soundFxOn;
  GameStaticData::notificationsOn = record.notificationsOn;
  tutorialCompletedFlag = record.tutorialCompletedFlag;
  tutorialStageIndex = record.tutorialStageIndex;
  activeExpansion = record.activeExpansion;
  inventoryTimestamp = record.inventoryTimestamp;
}

// Mirrors SaveAdditionalData. A flag that is missing from either of them is lost between sessions.
void PlayerDataManager::ApplyFlags(const PlayerAdditionalData& record) {
  deckTipSeenFlag = record.deckTipSeenFlag;
  mainMenuTipSeenFlag = record.mainMenuTipSeenFlag;
  skillsTipSeenFlag = record.skillsTipSeenFlag;
  questsTipSeenFlag = record.questsTipSeenFlag;
  changeWarlordTipSeenFlag = record.changeWarlordTipSeenFlag;
  ratedGameFlag = record.ratedGameFlag;
  openedBoostersCount = record.openedBoostersCount;
  lastOneOffQuestShown = record.lastOneOffQuestShown;
  isGuestAccount = record.isGuestAccount;
}

void PlayerDataManager::ParseDecks(const PlayerData& record) {
  for (int i = 0; i < Count(record.ownedCustomDecks); ++i) {
    const CustomDeckData& saved = record.ownedCustomDecks[i];
    // Shelved decks keep their saved form, and ExtractDeckInfo appends them to the next profile.
    if (!GetHeroCard(saved.heroID)) {
      Log::Warning("Deck {} is shelved: there is no warlord {}", saved.deckName, saved.heroID);
      shelvedDecks.push_back(saved);
      continue;
    }
    customDecks.push_back(
        std::make_shared<CardDeck>(saved, fullCardCollection, fullHeroCollection));
    // The first usable deck serves until the saved index comes up. The index counts shelved decks
    // too: with lastUsedDeck 2 and deck 0 shelved, deck 1 is taken and then replaced by deck 2.
    // With -1 the first usable deck stays.
    if (!deckInUse || i == record.lastUsedDeck) deckInUse = customDecks.back();
  }
}

void PlayerDataManager::ParseOwnedCardCollection(const std::vector<OwnedCardData>& records) {
  for (const OwnedCardData& saved : records) {
    const RawCardScript* card = cardCollection->GetCard(saved.cardID);
    if (!card || card->notInAlbum) {
      Log::Warning("The saved card {} is no longer in the album", saved.cardID);
      continue;
    }
    // A negative count in the file is loaded as 0.
    OwnedCard owned(card, std::max(saved.numberOfCopies, 0), false);
    // A second copy may have come before the player looked at the first.
    owned.isNewCard = card->isNew = saved.isNewCard;
    ownedCardsCollection.ownedCards.push_back(owned);
  }
}

// Gives each album card without an entry one with 0 copies, so that the collection covers the
// whole album and not just what the player owns.
void PlayerDataManager::UpdateCardCollection() {
  std::vector<OwnedCard>& owned = ownedCardsCollection.ownedCards;
  for (const RawCardScript* card : fullCardCollection) {
    const bool listed = std::ranges::find(owned, card, &OwnedCard::cardScript) != owned.end();
    if (!listed && !card->notInAlbum) owned.emplace_back(card, 0, false);
  }
}

void PlayerDataManager::ParseHeroCollection(const std::vector<OwnedHeroData>& records) {
  for (const OwnedHeroData& saved : records) {
    if (auto hero = ParseOwnedHero(saved)) {
      ownedHeroCollection.push_back(std::move(hero));
    } else {
      Log::Warning("The saved warlord {} no longer exists", saved.cardID);
    }
  }
}

// Returns null when the warlord's card is gone, and ParseHeroCollection then skips the record.
std::shared_ptr<OwnedHero> PlayerDataManager::ParseOwnedHero(const OwnedHeroData& record) const {
  const RawCardScript* card = GetHeroCard(record.cardID);
  if (!card) return nullptr;
  auto hero = std::make_shared<OwnedHero>(card, record.chosenHeroPower, record.chosenHeroTrait,
                                          record.chosenDefenseBonus, record.expPoints);
  hero->chosenMercBonus = record.chosenMercBonus;
  hero->currentDeckId = record.currentDeckId;
  return hero;
}

// The warlord of the deck in use comes first, then the first one owned. The result is null when
// there is neither a deck nor a warlord.
std::shared_ptr<OwnedHero> PlayerDataManager::GetHeroFromCollection() const {
  if (deckInUse) return FindOwnedHero(deckInUse->deckHero);
  return ownedHeroCollection.empty() ? nullptr : ownedHeroCollection.front();
}

// The deck that the warlord remembers outranks lastUsedDeck. An id that matches no custom deck,
// for instance that of a shelved one, leaves no deck in use, while an empty id keeps the earlier
// choice.
void PlayerDataManager::ChooseDeckOfCurrentHero() {
  if (!heroInUse || heroInUse->currentDeckId.empty()) return;
  const auto found = std::ranges::find(customDecks, heroInUse->currentDeckId, &CardDeck::deckId);
  deckInUse = found == customDecks.end() ? nullptr : *found;
}

void PlayerDataManager::ParseActiveQuests(const std::vector<ActiveQuestData>& records) {
  for (const ActiveQuestData& saved : records) {
    if (const BasicQuestScript* quest = FindQuest(saved.questID)) {
      activeQuests.push_back({quest, saved.initialValue, saved.lastValueShown});
    } else {
      Log::Warning("The saved quest {} no longer exists", saved.questID);
    }
  }
}

// Gold and gems are filled in only when they are 0, so 7 gold already in memory stays 7. No decks,
// cards or warlords are added here.
void PlayerDataManager::LoadStarterData() {
  if (playerGold == 0) playerGold = kStarterGold;
  if (playerGems == 0) playerGems = kStarterGems;
  packBoxData = {
      std::make_shared<PackBoxData>(ShopItemCategory::NormalBooster, 0, CardArmy::Neutral)};
  maxSeasonRankStars = 0;
  activeExpansion = 1;
  tutorialCompletedFlag = false;
  tutorialStageIndex = 0;
  LoadSharedDefaultValues();
}

// Sound and notifications start switched on here, although the fields of a fresh PlayerData are
// false.
void PlayerDataManager::LoadSharedDefaultValues() {
  unlockedPracticeDecks = {"Orc (AI)", "Necromancer (AI)", "Dark Elf (AI)", "Vampire (AI)"};
  nextQuestIndex = 0;
  Counters() = {};
  GameStaticData::musicOn = true;
  GameStaticData::soundFxOn = true;
  GameStaticData::notificationsOn = true;
}

}  // namespace sb
