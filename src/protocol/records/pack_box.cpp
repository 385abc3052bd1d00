/*
 * Fills and repairs boxes of packs, and checks the counts in the records that grant them. The
 * constructors end in Reset, so a new box has full slots and random pictures; a box read from JSON
 * keeps its stored slots and needs Init afterwards to bring them and its kind into line with the
 * id. The ReadJson overloads read the fields first and then refuse a count outside one stack.
 */
#include "protocol/records/pack_box.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "protocol/backend_types.h"

namespace sb {
namespace {

template <class T>
void ReadFields(const JsonCursor& json, T& record) {
  ReadJson<T>(json, record);  // With T named, the template for any record, not an overload.
}

// No stack of the back end's holds fewer than none or more than kMaxStackUses.
void RefuseUses(const JsonCursor& json, std::string_view key, std::optional<int> uses) {
  // An absent count passes. The defaults, none or 0, pass too, so a refused value is one that the
  // JSON member supplied.
  if (uses && (*uses < 0 || *uses > kMaxStackUses)) {
    json.Member(key)->Fail(fmt::format("from 0 to {} uses", kMaxStackUses));
  }
}

}  // namespace

PackBoxData::PackBoxData() { Reset(); }

PackBoxData::PackBoxData(ShopItemCategory category, int packsUnopened, CardArmy army)
    : itemID(PackBoxId(category, army)),
      packsUnopened(packsUnopened),
      armyColor(army),
      category(category) {
  Reset();
}

PackBoxData::PackBoxData(const ItemData& item)
    : PackBoxData(item.itemCategory, item.itemQuantity, item.itemArmy) {}

void PackBoxData::Init() {
  // resize keeps the flags and pictures already stored, adds defaults for missing slots and cuts
  // off those past the tenth.
  emptySlots.resize(kSlots, false);
  slotSpriteIndexes.resize(kSlots, 0);
  // A stored picture of 20 becomes 14, and -1 becomes 0.
  for (int& picture : slotSpriteIndexes) picture = std::clamp(picture, 0, kPackPictures - 1);

  const std::string_view id = itemID;
  const std::size_t colon = id.find(':');
  // The reverse of PackBoxId: "0:3" splits into category "0" and army "3". Without a colon the
  // whole id is tried as the category, and the army stays empty, which fails the check below.
  const auto idCategory = ParseEnum<ShopItemCategory>(id.substr(0, colon));
  const auto idArmy = colon == id.npos ? std::nullopt : ParseEnum<CardArmy>(id.substr(colon + 1));
  // Both halves must parse before either is assigned, so a bad id leaves the old category and army
  // in place.
  if (!idCategory || !idArmy) return Log::Error("'{}' is not the id of a pack box", itemID);
  category = *idCategory;
  armyColor = *idArmy;
}

void PackBoxData::Holds(std::string catalogId, std::string inventoryId, int packs) {
  itemCatalogId = std::move(catalogId);
  itemInventoryId = std::move(inventoryId);
  packsUnopened = packs;
}

// Leaves packsUnopened alone: refilling the slots does not change what the player owns.
void PackBoxData::Reset() {
  slotSpriteIndexes = RandomPackPictures();
  emptySlots.assign(kSlots, false);
  legendaryFound = false;
}

std::vector<int> PackBoxData::RandomPackPictures() {
  std::vector<int> pictures(kSlots);
  for (int& picture : pictures) picture = Random::Range(0, kPackPictures);
  return pictures;
}

void ReadJson(const JsonCursor& json, PackBoxData& box) {
  ReadFields(json, box);
  RefuseUses(json, "packsUnopened", box.packsUnopened);
}

void ReadJson(const JsonCursor& json, GrantedItemInstancePrivate& item) {
  ReadFields(json, item);
  RefuseUses(json, "RemainingUses", item.RemainingUses);
  RefuseUses(json, "UsesIncrementedBy", item.UsesIncrementedBy);
}

void ReadJson(const JsonCursor& json, GrantedPrizeData& prize) {
  ReadFields(json, prize);
  RefuseUses(json, "Quantity", prize.Quantity);
}

}  // namespace sb
