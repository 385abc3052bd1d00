// The game's constants, the switches of this run, and the names that screens give to armies,
// keywords, effects and errors.
#pragma once

#include <array>
#include <string>

#include "cards/art/button_sounds.h"
#include "cards/art/sound_asset.h"
#include "cards/model/card_enums.h"
#include "protocol/records/card_rules.h"

namespace sb {

enum class BackendErrorCode;
struct CardEffect;
struct ItemData;
struct SoundAssetCollection;

struct GameStaticData {
  // Decks and the collection. Prices are in gold, by rarity.
  static constexpr int deckSize = kDeckSize;
  static constexpr int maxCardsCopiesInDeck = kMaxCopiesInDeck;
  static constexpr int secondArmyExtraCost = 2;
  static constexpr std::array<int, 5> cardSellValue = kCardSellValue;
  static constexpr std::array<int, 5> cardBuyValue = kCardBuyValue;

  // The shop and progression.
  static constexpr int maxActiveQuests = 3;
  static constexpr int packBoxSize = 10;
  static constexpr int numDifferentPacks = 15;
  static constexpr float buttonBlinkTime = 0.8f;
  static constexpr int eliteRankEntryPoint = 100;
  static constexpr int minLevelForRanked = 1;
  static constexpr int minLevelForPractice = 1;
  static constexpr int referralPromotionPacks = 3;
  static constexpr int costOfRefreshClosedDecks = kClosedDeckRefreshPrice;
  static constexpr int secsInXpDay = 86400;
  static inline const std::string backendCatalog = "2";

  // Connections.
  static constexpr int maxMinInBackground = 5;
  static constexpr int maxHoursLoggedIn = 16;
  static constexpr int minSecsToReconnect = 15;
  static constexpr float devWaitForHumanSec = 14;
  static constexpr int nullDummyValue = -10000000;  // The position that means "no target".

  // The screen. The last three are written by the screen adapter.
  static constexpr float normalCamSize = 6.67f;
  static constexpr float normalPerspectiveCamField = 41;
  static inline float camResAdjust = 1;
  static inline float aspectAdjustNorm = 1;  // 0 at 16:9, 1 at 4:3.
  static inline bool outOfBounds = false;    // Wider than the layouts allow for.

  // The player's switches and sign-in.
  static inline bool musicOn = true;
  static inline bool soundFxOn = true;
  static inline bool notificationsOn = true;
  static inline std::string playerNameOnline;
  static inline std::string loginName;
  static inline std::string loginPassword;
  static inline std::string gameServiceId;

  static inline bool firstLaunch = true;  // Until the main menu has opened in this run.
  static inline bool showPlaceholderSign = true;
  static inline int customDeckCreationDeckIndex = -1;
  static inline const SoundAssetCollection* soundCollection = nullptr;

  static void ClearLoginDetails(bool alsoGameService);
  // The key that lists of armies are sorted by.
  static int GetArmyOrder(CardArmy army);
  // No sound while sound effects are switched off.
  static SoundAsset GetStaticSound(ButtonSounds buttonSound);

  static std::string CardArmyToString(CardArmy army);
  static std::string CardRaceToString(CardRace race);
  static std::string SpellTypeToString(SpellType spellType);
  static std::string TraitNameToString(DefinedTrait trait);
  static std::string GetTraitDesc(DefinedTrait trait);
  static std::string GetEffectName(const CardEffect& effect);
  static std::string GetEffectDesc(const CardEffect& effect);
  static std::string GetShopItemDesc(const ItemData& itemData);
  static std::string GetLocalizedBackendError(BackendErrorCode error);
};

}  // namespace sb
