/*
 * Fills the slots of the shown box from its record and finds the slot number of a given pack.
 * Initialize switches each slot on or off and dresses only those that hold a pack, using two
 * sprite pictures and their two flash versions.
 */
#include "meta/shop/boxes/pack_to_open_manager.h"

#include <algorithm>

#include "base/log.h"
#include "meta/shop/boxes/booster_pack_sprites.h"
#include "meta/shop/boxes/pack_to_open.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

PackToOpen::Pictures PicturesOf(CardArmy army, int index) {
  const BoosterPackSprites& sprites = BoosterPackSprites::Get();
  // The index wraps round the list, so with 3 pictures index 7 picks number 1. The test for an
  // empty list also keeps the remainder from dividing by zero.
  const auto pick = [index](const BoosterPackSprites::Pictures& all) {
    return all.empty() ? Picture() : all[index % all.size()];
  };
  return {pick(sprites.GetPackUpSprite(army)), pick(sprites.GetPackDownSprite(army)),
          pick(sprites.packFlashUpSprites), pick(sprites.packFlashDownSprites)};
}

}  // namespace

void PackToOpenManager::Initialize(bool flashOn, const PackBoxData& box) {
  if (box.emptySlots.size() < packToOpenSlots.size()) {
    Log::Error("The box {} has only {} slots", box.itemID, box.emptySlots.size());
  }
  for (int slot = 0; slot < Count(packToOpenSlots); ++slot) {
    PackToOpen* pack = packToOpenSlots[slot];
    // HasIndex is asked first, so a slot beyond the end of a short record is hidden and never
    // read.
    pack->SetActive(HasIndex(box.emptySlots, slot) && !box.emptySlots[slot]);
    if (!pack->IsActive()) continue;
    pack->SetupPack(flashOn, PicturesOf(box.armyColor, box.slotSpriteIndexes.at(slot)),
                    box.legendaryFound);
  }
}

void PackToOpenManager::ShowNoBox() {
  for (PackToOpen* pack : packToOpenSlots) pack->SetActive(false);
}

int PackToOpenManager::GetIndexOfPack(const PackToOpen* pack) const {
  const auto slot = std::ranges::find(packToOpenSlots, pack);
  if (slot != packToOpenSlots.end()) return static_cast<int>(slot - packToOpenSlots.begin());
  Log::Error("That pack is in no slot of the box");
  return 0;
}

}  // namespace sb
