/*
 * Supplies the texts, button sounds and army sort keys that screens ask for, and clears the
 * sign-in fields. Most texts are looked up by a key made of a fixed prefix and an enumerator's
 * name, so renaming an enumerator also changes the key that its translation must have. An empty
 * translation counts as missing; some lookups then fall back to a raw name, while others hand the
 * empty text on. The sounds and sign-in fields are static members shared by the whole program.
 */
#include "cards/settings/game_static_data.h"

#include "base/log.h"
#include "cards/art/sound_asset_collection.h"
#include "cards/model/card_effect.h"
#include "cards/support_methods.h"
#include "engine/localization.h"
#include "protocol/backend_error.h"
#include "protocol/records/shop_items.h"

namespace sb {
namespace {

std::string TranslateOr(const std::string& term, const std::string& fallback) {
  const std::string& text = Translate(term);
  return text.empty() ? fallback : text;
}

// A minus sign comes with the number itself, so just the plus is added: 3 gives "+3", -2 gives
// "-2" and 0 gives "0".
std::string Signed(int change) { return fmt::format("{}{}", change > 0 ? "+" : "", change); }

// Builds a description from the figures of an effect that has no text of its own. An attack change
// of 2 and a health change of -1 read "+2 / -1". Kinds of buff without a case give an empty text.
std::string DescribeChanges(const CardEffect& effect) {
  const std::string keyword = GameStaticData::TraitNameToString(effect.trait);
  switch (effect.buffType) {
    case BuffType::addStats:
      return Signed(effect.attackChange) + " / " + Signed(effect.healthChange);
    case BuffType::addTrait:
      // Magic resistance is the one keyword with an amount, so it goes on to the line below, where
      // 2 gives "+2" before the keyword.
      if (effect.trait != DefinedTrait::magicResistance) return keyword;
      return fmt::format("+{} {}", effect.magicResistance, keyword);
    case BuffType::removeTrait: return Translate("Battle/Effect/RemoveTrait") + ": " + keyword;
    case BuffType::swapStats: return Translate("Battle/Effect/SwapStats");
    case BuffType::changeRace:
      return Translate("Battle/Effect/NewRace") + ": " +
             GameStaticData::CardRaceToString(effect.newRace);
    default: return "";
  }
}

}  // namespace

// The game service's id survives unless the caller asks otherwise, so the other details can be
// cleared without losing it.
void GameStaticData::ClearLoginDetails(bool alsoGameService) {
  loginName.clear();
  loginPassword.clear();
  playerNameOnline.clear();
  if (alsoGameService) gameServiceId.clear();
}

int GameStaticData::GetArmyOrder(CardArmy army) {
  switch (army) {
    case CardArmy::Neutral: return 101;
    case CardArmy::Knight: return 102;
    case CardArmy::Vampires: return 103;
    case CardArmy::Orcs: return 104;
    case CardArmy::Elves: return 105;
    case CardArmy::Undead: return 106;
    case CardArmy::Watcher: return 107;
  }
  // Reached by a number that is no listed army. It is logged and sorts by its own value, so
  // anything below 101 comes ahead of the known armies.
  Log::Error("There is no army {} to sort", army);
  return static_cast<int>(army);
}

SoundAsset GameStaticData::GetStaticSound(ButtonSounds buttonSound) {
  // An empty asset stands for silence. The collection is null until it has been set, so this check
  // has to come before the switch reads it.
  if (!soundCollection || !soundFxOn) return {};
  switch (buttonSound) {
    case ButtonSounds::none: return {};
    case ButtonSounds::normalButton: return soundCollection->normalButton;
    case ButtonSounds::smallButton: return soundCollection->smallButton;
    case ButtonSounds::infoButton: return soundCollection->infoButton;
    case ButtonSounds::popupNormal: return soundCollection->popupNormal;
    case ButtonSounds::popupSubtle: return soundCollection->popupSubtle;
    case ButtonSounds::popupPrize: return soundCollection->popupPrize;
    case ButtonSounds::selectButton: return soundCollection->selectItem;
    case ButtonSounds::tutorialTip: return soundCollection->tutorialTip;
    case ButtonSounds::intro: return soundCollection->gameIntro;
    case ButtonSounds::prebattleTipOpen: return soundCollection->preBattleTipOpen;
    case ButtonSounds::prebattleTipClose: return soundCollection->preBattleTipClose;
  }
  Log::Error("There is no button sound {}", buttonSound);
  return {};
}

std::string GameStaticData::CardArmyToString(CardArmy army) {
  // A number that matches no army takes the name of Neutral, so the key is built from a declared
  // enumerator.
  const CardArmy known =
      EnumFromNumber<CardArmy>(static_cast<int>(army)).value_or(CardArmy::Neutral);
  return Translate("MainMenu/General/ArmyName/" + EnumName(known));
}

std::string GameStaticData::CardRaceToString(CardRace race) {
  return race == CardRace::none ? "" : Translate("Card_Race/" + EnumName(race));
}

std::string GameStaticData::SpellTypeToString(SpellType spellType) {
  // Spell types share the Card_Race prefix with races, so a spell type and a race of the same name
  // would share one text.
  return spellType == SpellType::normal ? "" : Translate("Card_Race/" + EnumName(spellType));
}

std::string GameStaticData::TraitNameToString(DefinedTrait trait) {
  return TranslateOr("Card_Trait/" + EnumName(trait), EnumName(trait));
}

std::string GameStaticData::GetTraitDesc(DefinedTrait trait) {
  return TranslateOr("CardTraitDescription/" + EnumName(trait), EnumName(trait));
}

std::string GameStaticData::GetEffectName(const CardEffect& effect) {
  return TranslateOr("Card_Name/" + effect.effectName, effect.effectName);
}

// An effect without text is described by its changes. A translated text goes through
// ModifyLocalization, while an untranslated one is returned just as the effect holds it.
std::string GameStaticData::GetEffectDesc(const CardEffect& effect) {
  if (effect.effectText.empty()) return DescribeChanges(effect);
  const std::string& text = Translate("Card_Abilities/" + effect.effectText);
  return text.empty() ? effect.effectText : SupportMethods::ModifyLocalization(text);
}

// Picks the key by category, then by army and number where these matter. Three normal boosters for
// Orcs use "MenuShop/ItemDescription/ArmyBoosters". A quantity of 0 takes the plural, since just 1
// counts as one.
std::string GameStaticData::GetShopItemDesc(const ItemData& itemData) {
  const auto line = [](const std::string& name) {
    return Translate("MenuShop/ItemDescription/" + name);
  };
  const bool one = itemData.itemQuantity == 1;
  const bool ofArmy = itemData.itemArmy != CardArmy::Neutral;
  switch (itemData.itemCategory) {
    case ShopItemCategory::NormalBooster:
      if (ofArmy) return line(one ? "OneArmyBooster" : "ArmyBoosters");
      return line(one ? "OneBoosterPack" : "BoosterPacks");
    case ShopItemCategory::PremiumBooster:
      if (ofArmy) return line(one ? "OnePremiumArmyBooster" : "PremiumArmyBoosters");
      return line(one ? "OnePremiumBooster" : "PremiumBoosters");
    case ShopItemCategory::Gems: return fmt::format("{} {}", line("Gems"), itemData.itemQuantity);
    case ShopItemCategory::Gold: return fmt::format("{} {}", line("Gold"), itemData.itemQuantity);
    case ShopItemCategory::IndividualCards: return line("InvididualCard");
    case ShopItemCategory::WarlordUnlock: return line("WarlordUnlock");
    // The catalogue id is part of the key, so a new random card item needs a translation under its
    // own id.
    case ShopItemCategory::RandomCard: return line("RandomCard/" + itemData.catalogId);
    case ShopItemCategory::XpBoost: return line("XpBoost");
    default: Log::Error("There is no description for a {} item", itemData.itemCategory); return "";
  }
}

std::string GameStaticData::GetLocalizedBackendError(BackendErrorCode error) {
  return TranslateOr("BackendErrors/" + EnumName(error),
                     fmt::format("Error {} (Not localized)", error));
}

}  // namespace sb
