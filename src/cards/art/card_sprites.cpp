/*
 * Chooses which picture or colour suits a card's kind, rarity, army or keywords, or the size of a
 * shop offer. The getters are const and only pick among the members of CardSprites, so the kit has
 * to be filled before they are asked. Those for whole card faces look for a legendary minion first
 * and leave the rest to ByKind, while those for shop offers pass a list and its thresholds to
 * ByQuantity. Each switch has a default, so an unforeseen value still gets a picture or colour.
 */
#include "cards/art/card_sprites.h"

#include <algorithm>

#include "base/log.h"
#include "cards/model/entity_script.h"

namespace sb {
namespace {

// Card definitions are held to rarities 0 to 4, so this is the top one. The tests use >=, so a
// larger number would count as legendary too.
constexpr int kLegendRarity = 4;

// Both kinds of spell share one picture. Kinds without a case, such as heroTrait or defenseBonus,
// log an error and still get the minion picture, so drawing can go on.
Picture ByKind(CardTypeOptions type, Picture minion, Picture spell, Picture warlord) {
  switch (type) {
    case CardTypeOptions::minion: return minion;
    case CardTypeOptions::nonTargetSpell:
    case CardTypeOptions::targetedSpell: return spell;
    case CardTypeOptions::hero: return warlord;
    // A building wears a minion's frame by design.
    case CardTypeOptions::building: return minion;
    default: Log::Error("There is no card frame for a {}", type); return minion;
  }
}

// Only minions have a legendary face here. A spell, hero or building of rarity 4 keeps the picture
// of its kind.
bool IsLegendMinion(CardTypeOptions type, int rarity) {
  return type == CardTypeOptions::minion && rarity >= kLegendRarity;
}

// One picture further along the list for each threshold reached, as far as the list goes.
Picture ByQuantity(const std::vector<Picture>& pictures, int quantity,
                   std::initializer_list<int> thresholds) {
  // Without this check, size() - 1 below would wrap round to a huge number and the index would run
  // past the empty list.
  if (pictures.empty()) return {};
  // Counts the thresholds that are not above the quantity, so an equal quantity has reached its
  // threshold. With {300, 2000}, 299 gives 0, 300 gives 1 and 2000 gives 2. The thresholds must be
  // in rising order for the search to work.
  const auto reached = std::ranges::upper_bound(thresholds, quantity) - thresholds.begin();
  // A short list repeats its last picture: with two pictures and two thresholds reached, the index
  // is min(2, 1) = 1.
  return pictures[std::min<std::size_t>(reached, pictures.size() - 1)];
}

}  // namespace

Picture CardSprites::GetCardSprite(CardTypeOptions cardType, int rarity) const {
  if (IsLegendMinion(cardType, rarity)) return legendCardSprite;
  return ByKind(cardType, minionCardSprite, spellCardSprite, heroCardSprite);
}

Picture CardSprites::GetCardOverSprite(CardTypeOptions cardType, int rarity) const {
  if (IsLegendMinion(cardType, rarity)) return legendCardOverSprite;
  return ByKind(cardType, minionCardOverSprite, spellCardOverSprite, heroCardOverSprite);
}

Picture CardSprites::GetCardLightSprite(CardTypeOptions cardType, int /*rarity*/) const {
  return ByKind(cardType, minionCardLight, spellCardLight, warlordCardLight);
}

// Unlike ByKind, this gives spells and the remaining kinds the normal frame without logging
// anything.
Picture CardSprites::GetMinionFrameSprite(CardTypeOptions cardType, int rarity) const {
  if (IsLegendMinion(cardType, rarity)) return legendFrameSprite;
  return cardType == CardTypeOptions::hero ? heroFrameSprite : normalFrameSprite;
}

Picture CardSprites::GetMinionLightSprite(CardTypeOptions, int) const { return normalLightSprite; }

Picture CardSprites::GetMinionInHandFrameSprite(int cardRarity) const {
  return minionInHandFrameSprite[cardRarity >= kLegendRarity ? 1 : 0];
}

Picture CardSprites::GetMinionInPlayFrameSprite(int cardRarity) const {
  return minionInPlayFrameSprite[cardRarity >= kLegendRarity ? 1 : 0];
}

Picture CardSprites::GetArmyIconSprite(CardArmy army) const {
  switch (army) {
    case CardArmy::Elves: return DarkElfIconSprite;
    case CardArmy::Orcs: return OrcIconSprite;
    case CardArmy::Vampires: return VampireIconSprite;
    case CardArmy::Undead: return UndeadIconSprite;
    case CardArmy::Knight: return KnightIconSprite;
    case CardArmy::Watcher: return WatcherIconSprite;
    default: return NeutralIconSprite;
  }
}

Picture CardSprites::GetExpansionSprite(CardExpansionType cardExpansion) const {
  // An enum variable can hold a number that has no enumerator. Such a number is treated like
  // Default and gets the basic picture.
  const bool known = EnumFromNumber<CardExpansionType>(static_cast<int>(cardExpansion)).has_value();
  return known && cardExpansion != CardExpansionType::Default ? expansion1Sprite
                                                              : basicExpansionSprite;
}

// The first keyword that holds wins, so a card that is both coward and ranged shows the coward
// icon. A card with block takes the variant without a frame, whichever keyword was found.
Picture CardSprites::GetAbilityIconSprite(const EntityScript* card) const {
  const bool onShield = card->currentBlock();
  if (card->currentCoward()) return onShield ? cowardIconNoFrame : cowardIcon;
  if (card->currentRanged()) return onShield ? rangedIconNoFrame : rangedIcon;
  if (card->currentBloodLink()) return onShield ? bloodLinkIconNoFrame : bloodLinkIcon;
  if (card->backlash) return onShield ? backlashIconNoFrame : backlashIcon;
  return onShield ? genericAbilityIconNoFrame : genericAbilityIcon;
}

Picture CardSprites::GetGemsSprite(int quantity) const {
  return ByQuantity(shopGemsSprites, quantity, {300, 2000});
}

Picture CardSprites::GetBoosterSprite(int quantity, CardArmy army) const {
  const auto pick = [quantity](const std::vector<Picture>& pictures) {
    return ByQuantity(pictures, quantity, {3, 5, 10, 15, 20, 40, 90});
  };
  switch (army) {
    case CardArmy::Elves: return pick(shopBoosterSpritesElf);
    case CardArmy::Orcs: return pick(shopBoosterSpritesOrc);
    case CardArmy::Vampires: return pick(shopBoosterSpritesVampire);
    case CardArmy::Undead: return pick(shopBoosterSpritesNecro);
    case CardArmy::Knight: return pick(shopBoosterSpritesKnight);
    case CardArmy::Watcher: return pick(shopBoosterSpritesWatcher);
    default: return pick(shopBoosterSprites);
  }
}

Picture CardSprites::GetBoosterSprite(int quantity) const {
  return ByQuantity(shopBoosterSprites, quantity, {2, 5, 7, 16, 51});
}

Color CardSprites::GetRarityColor(int cardRarity) const {
  switch (cardRarity) {
    case 1: return rarity1Color;
    case 2: return rarity2Color;
    case 3: return rarity3Color;
    case 4: return rarity4Color;
    default: return rarity0Color;
  }
}

Color CardSprites::GetCardColor(CardArmy army) const {
  switch (army) {
    case CardArmy::Elves: return elfCardColor;
    case CardArmy::Orcs: return orcCardColor;
    case CardArmy::Vampires: return vampireCardColor;
    case CardArmy::Undead: return undeadCardColor;
    case CardArmy::Knight: return knightCardColor;
    case CardArmy::Watcher: return watcherCardColor;
    default: return neutralCardColor;
  }
}

Color CardSprites::GetCemeteryColor(bool isPlayer) const {
  return isPlayer ? cemeteryFriendlyColor : cemeteryEnemyColor;
}

}  // namespace sb
