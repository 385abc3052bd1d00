/*
 * Keeps two records of a player's packs in step: the inventory stack, which holds the count, and
 * the saved list of boxes. Counts in the saved list are not relied on, because loading and
 * granting both overwrite them from the inventory through CountPacks. A grant therefore changes
 * the inventory first, then reloads, recounts and saves the boxes.
 */
#include "server/functions/pack_boxes.h"

#include <algorithm>

#include "server/store/player.h"

namespace sb {
namespace {

constexpr char kBoxesKey[] = "PackBoxes";

// The box's category and army decide which stack is looked up. With no such stack the box gets an
// empty instance id and a count of 0; a stack that is found must have RemainingUses set.
void CountPacks(const Player& player, PackBoxData& box) {
  box.itemCatalogId = PackItemId(box.category, box.armyColor);
  const std::optional<InventoryItem> stack = player.Items().Find(box.itemCatalogId);
  box.itemInventoryId = stack ? stack->ItemInstanceId : "";
  box.packsUnopened = stack ? *stack->RemainingUses : 0;
}

}  // namespace

std::string PackItemId(ShopItemCategory category, CardArmy army) {
  // The numbers of the enumerators become part of the stored item id, so renumbering either
  // enumeration would cut players off from the packs they hold.
  return fmt::format("Pack_{}_{}", static_cast<int>(category), static_cast<int>(army));
}

std::vector<std::pair<ShopItemCategory, CardArmy>> PackKinds() {
  std::vector<std::pair<ShopItemCategory, CardArmy>> kinds;
  for (const auto category : {ShopItemCategory::NormalBooster, ShopItemCategory::PremiumBooster}) {
    for (const auto& army : kEnumerators<CardArmy>) kinds.emplace_back(category, army.value);
  }
  return kinds;
}

std::vector<PackBoxData> LoadPackBoxes(const Player& player) {
  auto boxes = player.PrivateData().Get<std::vector<PackBoxData>>(kBoxesKey);
  // The full set is made just for a player with nothing saved. A saved list keeps its own boxes
  // and order.
  if (boxes.empty()) {
    for (const auto& [category, army] : PackKinds()) boxes.emplace_back(category, 0, army);
  }
  for (PackBoxData& box : boxes) CountPacks(player, box);
  return boxes;
}

void SavePackBoxes(const Player& player, const std::vector<PackBoxData>& boxes) {
  player.PrivateData().Set(kBoxesKey, boxes);
}

OnlineBoosterData GrantPacks(const Player& player, ShopItemCategory category, CardArmy army,
                             int packs) {
  const InventoryItem stack =
      player.Items().Add(kBoosterItemClass, PackItemId(category, army), packs);

  std::vector<PackBoxData> boxes = LoadPackBoxes(player);
  auto box = std::ranges::find(boxes, PackBoxId(category, army), &PackBoxData::itemID);
  // A saved list may lack this kind. The iterator is taken anew from emplace, as growing the
  // vector can invalidate the old one.
  if (box == boxes.end()) box = boxes.emplace(box, category, 0, army);
  // A box added just now has not been through the count in LoadPackBoxes.
  CountPacks(player, *box);
  SavePackBoxes(player, boxes);

  const GrantedItemInstancePrivate granted{.ItemClass = stack.ItemClass,
                                           .ItemId = stack.ItemId,
                                           .ItemInstanceId = stack.ItemInstanceId,
                                           .BackendPlayerId = player.Id(),
                                           .RemainingUses = stack.RemainingUses,
                                           .Result = true,
                                           .UsesIncrementedBy = packs};
  // The box tells the total after the grant, UsesIncrementedBy just the packs that this grant
  // added.
  return {.boxData = *box, .grantedBoosters = {granted}};
}

}  // namespace sb
