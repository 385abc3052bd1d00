/*
 * Turns the flat list of inventory items into the profile's cards, packs, mines and experience
 * boost. DeserializeInventory empties the card collection, then sends each item to the helper for
 * its class; an item of another class is passed over. Only the cards are rebuilt from nothing,
 * while the other helpers add to or update what the profile holds.
 */
#include <boost/algorithm/string/split.hpp>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/settings/game_static_data.h"
#include "meta/mines/online_mine_data.h"
#include "player/account/account_merge.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

void AddCards(PlayerDataManager& playerData, const InventoryItem& item,
              const std::vector<OwnedCard>& previous) {
  const RawCardScript* card = playerData.cardCollection->GetCard(item.ItemId);
  // An id that the collection does not know is skipped without a log line.
  if (!card) return;
  const auto before = std::ranges::find(previous, card, &OwnedCard::cardScript);
  // The collection has been emptied by now, so the mark for a new card can only come from the
  // previous list. A card that was not in it starts without the mark.
  const bool stillNew = before != previous.end() && before->isNewCard;
  playerData.ownedCardsCollection.AddCard(card, stillNew, item.RemainingUses.value_or(0));
}

// The id of a pack is a name, its category and its army, joined by underscores.
void AddPacks(PlayerDataManager& playerData, const InventoryItem& item) {
  std::vector<std::string> parts;
  boost::split(parts, item.ItemId, [](char c) { return c == '_'; });
  // An id such as "a_b" has no army part. It is treated as a container for the back end to unlock,
  // and adds nothing to a box here.
  if (parts.size() < 3) {
    return SendRequest(&playerData,
                       request::UnlockContainer{GameStaticData::backendCatalog, item.ItemId});
  }

  const auto category = ParseEnum<ShopItemCategory>(parts[1]);
  const auto army = ParseEnum<CardArmy>(parts[2]);
  // Both names must parse before either is dereferenced. A fourth part of the id would be ignored.
  const auto box = category && army ? playerData.FindPackBox(PackBoxId(*category, *army)) : nullptr;
  if (!box) return Log::Warning("There is no box for the packs {}", item.ItemId);
  box->Holds(item.ItemId, item.ItemInstanceId, item.RemainingUses.value_or(0));
}

void AddMine(PlayerDataManager& playerData, const InventoryItem& item) {
  const MineCollection::MineData* kind = playerData.offlineMineCollection->Find(item.ItemId);
  if (!kind) return Log::Error("There is no mine of the kind {}", item.ItemId);

  const auto mine = std::make_shared<OnlineMineData>(*kind, &item);
  auto& mines = playerData.availableMines;
  const auto listed =
      std::ranges::find(mines, mine->mineData.id, [](auto& m) { return m->mineData.id; });
  if (listed == mines.end()) {
    mines.push_back(mine);
  } else {
    Log::Error("The mine {} is listed twice", item.ItemInstanceId);
    if (mine->mineData.active) std::rotate(listed, listed + 1, mines.end());
  }
  // If several mines are active, the last one in the list becomes the current one; if none is, the
  // current mine stays as it was.
  if (mine->mineData.active) playerData.currentMine = mine;
}

void AddXpBoost(PlayerDataManager& playerData, const InventoryItem& item) {
  // Without an end the boost is not applied, and the earlier value of xpBoostUntil stays.
  if (!item.Expiration) return Log::Error("An experience boost has no end");
  playerData.xpBoostUntil = *item.Expiration;
}

}  // namespace

void DeserializeInventory(PlayerDataManager& playerData, const std::vector<InventoryItem>& items) {
  // The exchange keeps the old cards for AddCards to consult while the collection starts again
  // from the empty list, so a card that the inventory no longer holds does not linger.
  const std::vector<OwnedCard> previous = std::exchange(playerData.ownedCardsCollection.ownedCards,
                                                        playerData.GetEmptyOwnedCardsList());
  for (const InventoryItem& item : items) {
    if (item.ItemClass == kCardItemClass) AddCards(playerData, item, previous);
    if (item.ItemClass == kBoosterItemClass) AddPacks(playerData, item);
    if (item.ItemClass == kMineItemClass) AddMine(playerData, item);
    if (item.ItemClass == kXpBoostItemClass) AddXpBoost(playerData, item);
  }
}

}  // namespace sb
