/*
 * Opens booster packs in two steps that share one private value: openBooster notes which slot the
 * player lifted, and OpenPack empties that slot, draws the cards and grants them. Boxes are
 * loaded, changed in memory and saved back as a whole list.
 */
#include "server/functions/shop/packs.h"

#include "protocol/records/shop_calls.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/function_table.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/shop/goods.h"
#include "server/functions/shop/shop_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

// Rarities from this value up count as legendary.
constexpr int kLegendaryRarity = 3;
constexpr char kLiftedSlotKey[] = "LiftedPackSlot";

PackBoxData& BoxWithId(std::vector<PackBoxData>& boxes, const std::string& boxId) {
  const auto box = std::ranges::find(boxes, boxId, &PackBoxData::itemID);
  Require(box != boxes.end(), "There is no such box.");
  return *box;
}

void CreateNewBox(CallContext& call, const NewBoxArgs& args) {
  std::vector<PackBoxData> boxes = LoadPackBoxes(call.caller);
  BoxWithId(boxes, args.boxId).Reset();
  SavePackBoxes(call.caller, boxes);
}

// Only notes the slot: it empties when the pack is really opened, so a lost call loses nothing.
std::string OpenBooster(CallContext& call, const OpenBoosterArgs& args) {
  std::vector<PackBoxData> boxes = LoadPackBoxes(call.caller);
  const PackBoxData& box = BoxWithId(boxes, args.boxId);
  Require(box.packsUnopened > 0, "There is no pack to open.");
  Require(HasIndex(box.emptySlots, args.packIndex), "There is no such slot.");
  call.caller.PrivateData().Set(kLiftedSlotKey, args.packIndex);
  return box.itemCatalogId;
}

// Returns whether that was the box's last pack.
bool EmptyLiftedSlot(const CallContext& call, PackBoxData& box) {
  // Without a note the slot is -1, which is no index, so the box stays as it is and the pack does
  // not count as the last.
  const int slot = call.caller.PrivateData().Get<int>(kLiftedSlotKey, -1);
  // Removed whatever the outcome, so one lifted slot empties at most one slot of a box.
  call.caller.PrivateData().Remove(kLiftedSlotKey);
  if (!HasIndex(box.emptySlots, slot) || box.emptySlots[slot]) return false;
  box.emptySlots[slot] = true;
  return std::ranges::count(box.emptySlots, false) == 0;
}

}  // namespace

std::vector<InventoryItem> OpenPack(CallContext& call, ShopItemCategory category, CardArmy army) {
  const ShopRules& rules = AuthoredShopRules();
  std::vector<PackBoxData> boxes = LoadPackBoxes(call.caller);
  // This refers into the list, so changes reach the store only through SavePackBoxes below, and
  // the list must not grow meanwhile.
  PackBoxData& box = BoxWithId(boxes, PackBoxId(category, army));
  const bool isLastPack = EmptyLiftedSlot(call, box);

  std::vector<std::string> cardIds;
  for (const std::string& odds :
       category == ShopItemCategory::PremiumBooster ? rules.premiumPack : rules.normalPack) {
    // True only for the final card of the box's last pack. The earlier cards of this same pack
    // have already set legendaryFound, so a legendary drawn first leaves the final slot its normal
    // odds.
    const bool consoles =
        isLastPack && !box.legendaryFound && Count(cardIds) == ShopRules::kCardsInPack - 1;
    const CardFacts& card = DrawCard(call, consoles ? rules.consolationOdds : odds, army);
    box.legendaryFound |= card.cardRarity >= kLegendaryRarity;
    cardIds.push_back(card.uniqueId);
  }
  SavePackBoxes(call.caller, boxes);
  return GrantCards(call, cardIds);
}

void AddPackFunctions(FunctionTable& table) {
  table.Add("createNewBox", CreateNewBox);
  table.Add("openBooster", OpenBooster);
}

}  // namespace sb
