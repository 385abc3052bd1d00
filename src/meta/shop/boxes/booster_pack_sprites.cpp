/*
 * Loads the table of pack pictures once and picks the lists for an army.
 */
#include "meta/shop/boxes/booster_pack_sprites.h"

#include "base/content_file.h"
#include "base/log.h"

namespace sb {

const BoosterPackSprites& BoosterPackSprites::Get() {
  // Read from the content file on the first call and kept until the program ends, so references
  // into it stay good.
  static const auto sprites = LoadContent<BoosterPackSprites>("art/pack_sprites.json");
  return sprites;
}

BoosterPackSprites::Poses BoosterPackSprites::OfArmy(CardArmy army) const {
  switch (army) {
    case CardArmy::Neutral: return {packUpSprites, packDownSprites};
    case CardArmy::Elves: return {packUpSpritesElf, packDownSpritesElf};
    case CardArmy::Orcs: return {packUpSpritesOrc, packDownSpritesOrc};
    case CardArmy::Vampires: return {packUpSpritesVampire, packDownSpritesVampire};
    case CardArmy::Undead: return {packUpSpritesNecro, packDownSpritesNecro};
    case CardArmy::Watcher: return {packUpSpritesWatcher, packDownSpritesWatcher};
    // Knight has the return below, which an unknown army also reaches after the error is logged,
    // so callers get a pair in either case.
    case CardArmy::Knight: break;
    default: Log::Error("The army {} has no pictures of packs", army);
  }
  return {packUpSpritesKnight, packDownSpritesKnight};
}

}  // namespace sb
