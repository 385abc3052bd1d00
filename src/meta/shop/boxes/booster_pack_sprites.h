// The pictures of packs by army, from content/art/pack_sprites.json. "Up" is a pack lifted out of
// its box, "down" one that stands in it.
#pragma once

#include <vector>

#include "base/fields.h"
#include "engine/asset_id.h"
#include "protocol/records/card_army.h"

namespace sb {

// One list of pictures for each army and pose, and two lists of flashes that are not divided by
// army. Get gives the shared copy that is loaded from content.
struct BoosterPackSprites {
  using Pictures = std::vector<Picture>;

  static const BoosterPackSprites& Get();

  // The lists without an army in their name belong to Neutral, and the Necro ones to Undead.
  Pictures packUpSprites, packDownSprites, packUpSpritesElf, packDownSpritesElf, packUpSpritesOrc,
      packDownSpritesOrc, packUpSpritesVampire, packDownSpritesVampire, packUpSpritesNecro,
      packDownSpritesNecro, packUpSpritesKnight, packDownSpritesKnight, packUpSpritesWatcher,
      packDownSpritesWatcher, packFlashUpSprites, packFlashDownSprites;
  // Repeats the members above by name, so a new list has to be added in both places, and in OfArmy
  // if it is an army's.
  SB_FIELDS(packUpSprites, packDownSprites, packUpSpritesElf, packDownSpritesElf, packUpSpritesOrc,
            packDownSpritesOrc, packUpSpritesVampire, packDownSpritesVampire, packUpSpritesNecro,
            packDownSpritesNecro, packUpSpritesKnight, packDownSpritesKnight, packUpSpritesWatcher,
            packDownSpritesWatcher, packFlashUpSprites, packFlashDownSprites)

  const Pictures& GetPackUpSprite(CardArmy army) const { return OfArmy(army).up; }
  const Pictures& GetPackDownSprite(CardArmy army) const { return OfArmy(army).down; }

 private:
  // Holds references into the sprites and no copies, so a pair must not outlive the object it came
  // from.
  struct Poses {
    const Pictures& up;
    const Pictures& down;
  };
  Poses OfArmy(CardArmy army) const;
};

}  // namespace sb
