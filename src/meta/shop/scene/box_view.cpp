// Choosing a box, refilling it, and the tips around it.
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_button.h"
#include "meta/shop/boxes/box_buttons.h"
#include "meta/shop/boxes/pack_to_open_manager.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "player/services/share_location.h"
#include "protocol/records/pack_box.h"

namespace sb {

constexpr std::string_view kHideTip = "HideTip";

// False for an empty list too, so ask this before calling ShownBox(), whose at() throws on a bad
// index.
bool ShopManager::HasShownBox() const { return HasIndex(boxesToShow, boxIndex); }

int ShopManager::PacksLeftInBox() const {
  return HasShownBox() ? SupportMethods::CountAvailablePacks(ShownBox().emptySlots) : 0;
}

void ShopManager::UpdateOpenPacksData() {
  boxesToShow = playerData->GetShownBoxesData();
  // The list may have become shorter since the last look. With an empty list even 0 is out of
  // range, which is why HasShownBox() is asked again below.
  if (!HasIndex(boxesToShow, boxIndex)) boxIndex = 0;
  boxManager->UpdateBoxSelectors(boxesToShow, boxIndex);
  if (HasShownBox()) {
    packToOpenManager->Initialize(ShownBox().packsUnopened > 0, ShownBox());
  } else {
    packToOpenManager->ShowNoBox();
  }
  newBox->StartBlink(HasShownBox() && PacksLeftInBox() <= 0);
  UpdateUnopenedPacksCounter();
}

void ShopManager::RefillEmptyBoxes() {
  const auto onAnswer = Guarded(this, [this](bool ok, const BackendError& error) {
    if (!ok) return ShowError(error);
    // The end of an opening redraws the box anyway.
    if (!IsBusyWithPack()) UpdateOpenPacksData();
  });
  // Sends one request for each empty box on show, not only for the selected one, and each answer
  // redraws the view on its own.
  for (const auto& box : playerData->GetShownBoxesData()) {
    if (SupportMethods::CountAvailablePacks(box->emptySlots) <= 0) {
      playerData->OpenNewBox(box->itemID, onAnswer);
    }
  }
}

void ShopManager::ClickBoxSelect(int boxNumber) {
  if (IsBusyWithPack()) return;
  PlaySound(ShopSounds::BoxSelect);
  boxIndex = boxNumber;
  UpdateOpenPacksData();
}

void ShopManager::ClickNewBox() {
  if (IsBusyWithPack()) return;
  // Packs bought at the counter bring their box.
  if (!HasShownBox()) return AskToBuyMore();
  // The packs left are counted before the request goes out, so the report tells what was in the
  // old box and not in the one that the answer brings.
  const auto onAnswer = [this, packsLeft = PacksLeftInBox()](bool ok, const BackendError& error) {
    blockingOverlay()->StopSpinning();
    if (!ok) return ShowError(error);
    playerData->gameAnalytics->SendOpenNewBox(packsLeft);
    UpdateOpenPacksData();
  };
  // The spinner starts before the request, so even an immediate answer finds it running and can
  // stop it.
  blockingOverlay()->StartSpinning();
  playerData->OpenNewBox(ShownBox().itemID, Guarded(this, onAnswer));
}

void ShopManager::ShowTip(std::string term) {
  // Cancels a hiding still due from AskToBuyMore. Without this, a tip opened 1.5 seconds after
  // that call would vanish half a second later.
  Stop(kHideTip);
  noBoostersTip->SetTerm(std::move(term));
  noBoostersTip->Parent()->SetActive(true);
}

void ShopManager::ClickStopBoxInfo() { noBoostersTip->Parent()->SetActive(false); }

void ShopManager::ShowBoxCardsInfo(bool shown) {
  shown ? ShowTip("MenuShop/Tips/BoxInstructionsNumber") : ClickStopBoxInfo();
}

void ShopManager::AskToBuyMore() {
  ShowTip("MenuShop/Tips/BuyMoreBoosters");
  // Must follow ShowTip, which stops this timer by its name. Asking again therefore gives the tip
  // two full seconds from the latest call.
  After(kHideTip, 2, [this] { ClickStopBoxInfo(); });
  arrowLeft->FlashButton();
}

void ShopManager::ShareBoosterCards() {
  if (blockingOverlay()->isSpinning) return;
  // The same button shares either the cards of an opened pack or the box, depending on whether an
  // opening is under way.
  if (showingNewCardsFlag) {
    playerData->ShareScreenPicture(Translate("Sharing/BoosterPackResult"),
                                   ShareLocation::storeBooster);
  } else {
    playerData->ShareScreenPicture(Translate("Sharing/BoosterBox"), ShareLocation::storeBox);
  }
}

}  // namespace sb
