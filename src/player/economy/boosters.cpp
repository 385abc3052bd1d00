/*
 * Keeps the player's boxes of card packs and opens the packs in them. Granted packs are filed into
 * a box, which is created on first need up to a fixed number. Opening takes two calls: OpenBooster
 * asks which pack to open and UnlockBooster turns that pack into cards, while UpdatePackBoxData
 * marks the slot as used. The screens count only the shown boxes, so their indexes are translated
 * into indexes of packBoxData.
 */
#include <cstdint>
#include <limits>
#include <numeric>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/settings/game_static_data.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "protocol/records/card_rules.h"
#include "protocol/records/shop_calls.h"

namespace sb {
namespace {

// The back end counts all the copies that the player has.
int NewCopies(const InventoryItem& item, int owned) {
  // A missing RemainingUses compares as less than any number and so takes the fallback below. With
  // 5 remaining uses and 3 copies owned, 2 are new.
  if (item.RemainingUses > owned) return *item.RemainingUses - owned;
  Log::Error("{} is granted up to {} copies, but {} are owned", item.ItemId,
             item.RemainingUses.value_or(0), owned);
  // At least one copy is counted, even if the increment is missing or zero.
  return std::max(item.UsesIncrementedBy.value_or(1), 1);
}

}  // namespace

std::shared_ptr<PackBoxData> PlayerDataManager::FindPackBox(std::string_view boxId) const {
  const auto box = std::ranges::find(packBoxData, boxId, &PackBoxData::itemID);
  return box == packBoxData.end() ? nullptr : *box;
}

// A box with the same id is returned as it stands, and the data passed in is dropped. Init runs
// just for a box that is added. At the limit the result is null, which callers must test.
std::shared_ptr<PackBoxData> PlayerDataManager::KeepBox(const PackBoxData& box) {
  if (auto kept = FindPackBox(box.itemID)) return kept;
  if (packBoxData.size() >= kMaxPackBoxes) {
    Log::Error("A box {} was granted beside {} boxes", box.itemID, packBoxData.size());
    return nullptr;
  }
  packBoxData.emplace_back(std::make_shared<PackBoxData>(box))->Init();
  return packBoxData.back();
}

void PlayerDataManager::GrantBooster(const OnlineBoosterData& boosterData) {
  if (!boosterData.boxData) return Log::Error("Packs were granted without their box");
  const std::shared_ptr<PackBoxData> box = KeepBox(*boosterData.boxData);
  if (!box) return;
  for (const GrantedItemInstancePrivate& packs : boosterData.grantedBoosters) {
    // The entry for the purchased catalog item itself is not a stack of packs, so it is passed
    // over.
    if (packs.ItemId == boosterData.catalogItemId) continue;
    box->Holds(packs.ItemId, packs.ItemInstanceId, packs.RemainingUses.value_or(0));
  }
}

std::vector<std::shared_ptr<PackBoxData>> PlayerDataManager::GetShownBoxesData() const {
  std::vector<std::shared_ptr<PackBoxData>> shown = packBoxData;
  // The first box stays even when it is empty, the others only while they hold packs. With no
  // boxes the test does not run, so front is not called on an empty list.
  std::erase_if(shown,
                [&](auto& box) { return box != packBoxData.front() && box->packsUnopened <= 0; });
  return shown;
}

// If boxes A, B and C hold 0, 0 and 4 packs, A and C are shown, so shown index 1 becomes full
// index 2. An index out of range gives 0.
int PlayerDataManager::GetFullBoxIndex(int simpleBoxIndex) const {
  const auto shown = GetShownBoxesData();
  if (!HasIndex(shown, simpleBoxIndex)) {
    Log::Error("There is no shown box {} among {}", simpleBoxIndex, packBoxData.size());
    return 0;
  }
  return static_cast<int>(std::ranges::find(packBoxData, shown[simpleBoxIndex]) -
                          packBoxData.begin());
}

// No more boxes than kinds of pack, each of one stack, so the total fits an int.
int PlayerDataManager::GetTotalUnopenedPacks() const {
  const std::int64_t total =
      std::accumulate(packBoxData.begin(), packBoxData.end(), std::int64_t{0},
                      [](std::int64_t sum, const auto& box) { return sum + box->packsUnopened; });
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void PlayerDataManager::OpenNewBox(const std::string& packBoxId, Completion done) {
  // The box is looked up again by id when the answer comes, since it may have changed by then. It
  // is reset only on success, but done hears of either outcome.
  const auto refill = [=, this](bool ok, const BackendError& error) {
    if (const auto box = FindPackBox(packBoxId); ok && box) box->Reset();
    done(ok, error);
  };
  CallForEffect(this, FunctionCall("createNewBox", NewBoxArgs{packBoxId}), refill);
}

void PlayerDataManager::OpenBooster(int simpleBoxIndex, int packOpened, PackChosen onPackChosen) {
  const int boxIndex = GetFullBoxIndex(simpleBoxIndex);
  const PackBoxData& box = *packBoxData.at(boxIndex);
  // The box's usual pack is copied now, so the answer need not touch the box. It stands in when
  // the answer holds no text, while a failed call reports an empty id.
  const auto onAnswer = [=, usualPack = box.itemCatalogId](const ServerFunctionResult& answer) {
    // Also after the script's own error: the pack is the back end's to refuse when it is opened.
    onPackChosen(answer.As<std::string>().value_or(usualPack), boxIndex);
  };
  const OpenBoosterArgs args{box.itemID, packOpened, box.itemInventoryId};
  CallFunction(this, Recorded(FunctionCall("openBooster", args)), onAnswer,
               [=](const BackendError&) { onPackChosen("", boxIndex); });
}

// Works in two passes: the first counts the copies and the second adds them. An answer that is
// refused for its size therefore leaves the collection untouched.
void PlayerDataManager::UnlockBooster(const std::string& boosterId, PackOpened onOpened) {
  const auto collect = [=, this](const std::vector<InventoryItem>& granted) {
    std::vector<std::pair<const RawCardScript*, int>> copiesByCard;
    std::int64_t total = 0;
    for (const InventoryItem& item : granted) {
      if (const RawCardScript* card = cardCollection->GetCard(item.ItemId)) {
        // Measured against the copies owned before this pack, as nothing has been added yet.
        const int copies = NewCopies(item, ownedCardsCollection.GetOwnedCopies(card));
        copiesByCard.emplace_back(card, copies);
        total += copies;
      } else {
        // An unknown card is left out, and the rest of the pack is still received.
        Log::Error("A pack held the unknown card {}", item.ItemId);
      }
    }
    // No pack gives more, so nothing of such an answer is kept.
    if (total > kCardsInPack) {
      Log::Error("A pack cannot give {} cards", total);
      return onOpened({});
    }

    std::vector<const RawCardScript*> received;
    for (const auto& [card, copies] : copiesByCard) {
      ownedCardsCollection.AddCard(card, true, copies);
      // One entry per copy: a card with 2 new copies appears twice in the list.
      received.insert(received.end(), copies, card);
    }
    SavePlayerData();
    onOpened(received);
  };
  SendRequest(this, request::UnlockContainer{GameStaticData::backendCatalog, boosterId}, collect,
              [=](const BackendError&) { onOpened({}); });
}

void PlayerDataManager::UpdatePackBoxData(int boxIndex, int packOpened, bool legendaryFound) {
  PackBoxData& box = *packBoxData.at(boxIndex);
  // A slot number out of range marks nothing, but the pack is still counted as used below.
  if (HasIndex(box.emptySlots, packOpened)) box.emptySlots[packOpened] = true;
  --box.packsUnopened;
  // Once a legendary has been found, later packs without one do not clear the mark.
  box.legendaryFound |= legendaryFound;
}

}  // namespace sb
