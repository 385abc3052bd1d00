/*
 * Plays the shop's one-shot sounds. PlaySound asks Find for the asset in the player's sound
 * collection, then plays it, or logs an error when the value has none.
 */
#include "base/log.h"
#include "cards/art/sound_asset_collection.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// The result points into the table, so it is good for as long as the collection lives. Undefined,
// or a number outside the enum, gives null.
const SoundAsset* Find(ShopSounds sound, const SoundAssetCollection& table) {
  switch (sound) {
    case ShopSounds::PurchaseStart: return &table.purchaseStart;
    case ShopSounds::PurchaseSuccessful: return &table.purchaseSuccessful;
    case ShopSounds::PurchaseCancelled: return &table.purchaseCancelled;
    case ShopSounds::BoosterSelect: return &table.boosterSelect;
    case ShopSounds::BoosterOpen: return &table.boosterOpen;
    case ShopSounds::BoosterCardReveal: return &table.boosterRevealCard;
    case ShopSounds::GemCounter: return &table.increasingGems;
    case ShopSounds::SelectShopCounter: return &table.selectShopCounter;
    case ShopSounds::BoosterRecallCards: return &table.boosterRecallCards;
    case ShopSounds::BoxSelect: return &table.selectBox;
    case ShopSounds::BoosterRipOpen: return &table.boosterRipOpen;
    case ShopSounds::RevealCardRare: return &table.cardRevealRare;
    // The table names its tiers differently: Epic takes cardRevealLegend and Legendary takes
    // cardRevealMyth.
    case ShopSounds::RevealCardEpic: return &table.cardRevealLegend;
    case ShopSounds::RevealCardLegendary: return &table.cardRevealMyth;
    case ShopSounds::Undefined: break;
  }
  return nullptr;
}

}  // namespace

void ShopManager::PlaySound(ShopSounds sound) const {
  // Without player data there is no collection to search, so the call stays silent.
  if (!playerData) return;
  if (const SoundAsset* asset = Find(sound, *playerData->soundCollection)) return asset->Play();
  Log::Error("The shop has no sound for {}", sound);
}

}  // namespace sb
