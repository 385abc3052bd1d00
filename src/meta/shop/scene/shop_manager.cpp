/*
 * Runs the shop scene from its first frame until the main menu is loaded. It opens on the box if
 * there are unopened packs and otherwise on the counter, and the arrows slide the room between the
 * two. OnCreated fetches the profile on which the other methods rely, and without one it sends the
 * run back to the intro. Moving about is refused while a pack is being opened, and the back key
 * undoes one thing at a time before it leaves the shop.
 */
#include "meta/shop/scene/shop_manager.h"

#include "cards/art/sound_asset_collection.h"
#include "cards/settings/game_static_data.h"
#include "collection/reveal/new_cards_manager.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/widgets/click_button.h"
#include "meta/shop/counter/shop_counter_manager.h"
#include "meta/shop/gem_counter.h"
#include "player/player_data_manager.h"
#include "player/restart.h"

namespace sb {

constexpr std::string_view kLeaving = "Leave";

// The layout binds its buttons by these names, so a method renamed here must be renamed there as
// well.
Handlers ShopManager::GetHandlers() {
  return {SB_HANDLER(ClickArrowRight),  SB_HANDLER(ClickArrowLeft),
          SB_HANDLER(ClickBoxSelect),   SB_HANDLER(ClickNewBox),
          SB_HANDLER(ClickBoxInfo),     SB_HANDLER(ClickStopBoxInfo),
          SB_HANDLER(ShowBoxCardsInfo), SB_HANDLER(FinishedReviewingNewCards),
          SB_HANDLER(ClickBack),        SB_HANDLER(ReloadAccount),
          SB_HANDLER(ShareBoosterCards)};
}

BlockingOverlay* ShopManager::blockingOverlay() const { return BlockingOverlay::singletonOverlay; }

void ShopManager::OnCreated() {
  playerData = Stage::Find<PlayerDataManager>(PlayerDataManager::kNodeName);
  if (!playerData) {
    Log::Warning("The shop has no profile, so the run starts over");
    return Stage::LoadScene("Intro");
  }
  MatchContext::currentScene = CurrentScene::ShopMenu;
}

void ShopManager::OnStarted() {
  // Loading another scene in OnCreated does not rule out further calls on this one, so this method
  // and the frame, pause and resume handlers check the profile themselves.
  if (!playerData) return;
  if (GameStaticData::musicOn) bgAudio->Play(music, 1, true);
  settingsShade->SwitchBlack();
  settingsShade->SwitchShade(false, true, 1);

  // GetBgPos() asks the same question, so room, arrows and candle agree: with 3 packs the room
  // starts at rightSideX with only the left arrow on.
  openingBoostersFlag = HasUnopenedPacks();
  bg->SetLocalPosition(GetBgPos());
  arrowLeft->SetActive(openingBoostersFlag);
  arrowRight->SetActive(!openingBoostersFlag);
  candleAnim->SetActive(!openingBoostersFlag);
  gemCounter->UpdateGemCounter(playerData->playerGems);
  playerData->SyncGemCounters();
  newCardsManager->HideNewCards();

  UpdateOpenPacksData();
  // The boxes already known are drawn first, and the refills redraw them as their answers arrive.
  RefillEmptyBoxes();
  shopCounterMgr->SetupCounterMgr();
  // Comes after the setup, so that nothing the setup puts on the counter stays up while the box is
  // in view.
  if (openingBoostersFlag) shopCounterMgr->ShowNothing();
}

void ShopManager::OnFrame() {
  if (!playerData || !blockingOverlay()) return;
  if (waitingToFinishReviewingFlag && Input::PointerHeld()) {
    // A press on a button belongs to that button, even where it lies outside the limits, as the
    // one that ends the review does.
    if (IsButtonInPos(Input::PointerPosition())) return;
    if (ClickOutsideLimits(Input::PointerPosition())) FinishedReviewingNewCards();
  }
  if (Input::BackPressed() && !blockingOverlay()->isSpinning) GoBack();
}

void ShopManager::OnPaused() {
  if (playerData) playerData->pauseTime = Clock::LocalNow();
}

void ShopManager::OnResumed() {
  if (playerData && HasBeenAwayTooLong(*playerData)) ReloadAccount();
}

void ShopManager::ReloadAccount() {
  // Routines stop first, so that none of them, such as a display of cards, runs on into the
  // restart.
  StopAllRoutines();
  RestartFromIntro(*playerData);
}

void ShopManager::ShowError(const BackendError& error) {
  if (error) errorPopup->DisplayError(GameStaticData::GetLocalizedBackendError(error.code));
}

bool ShopManager::HasUnopenedPacks() const { return playerData->GetTotalUnopenedPacks() > 0; }

void ShopManager::RefreshMenuData() {
  // The old sum must be read before the sync below. Going from 500 to 400 plays the sound and
  // counts down, while equal sums stay silent and are shown at once.
  if (playerData->tempPlayerGems != playerData->playerGems) PlaySound(ShopSounds::GemCounter);
  gemCounter->UpdateGemCounter(playerData->tempPlayerGems, playerData->playerGems);
  playerData->SyncGemCounters();
  UpdateUnopenedPacksCounter();
}

void ShopManager::UpdateFlashRight() {
  if (HasUnopenedPacks()) arrowRight->FlashButton();
}

void ShopManager::UpdateUnopenedPacksCounter() {
  unopenedPacksCounter->SetText(std::to_string(playerData->GetTotalUnopenedPacks()));
  unopenedPacksCounter->Parent()->SetActive(HasUnopenedPacks());
  // This arrow flashes to send the player off to buy packs, so it has no reason to go on once
  // there are some.
  if (HasUnopenedPacks()) arrowLeft->StopFlashButton();
}

void ShopManager::ClickArrowRight() {
  if (IsBusyWithPack()) return;
  arrowRight->StopFlashButton();
  arrowRight->SetActive(false);
  UpdateOpenPacksData();
  // Set before this slide but cleared only after the slide back, so pressing back in the middle of
  // either one heads for the counter instead of leaving the shop.
  openingBoostersFlag = true;
  candleAnim->SetActive(false);
  SlideTo(rightSideX).OnComplete(this, [this] {
    // The way back is offered only on arrival, and the counter is emptied once it is out of sight.
    arrowLeft->SetActive(true);
    shopCounterMgr->ShowNothing();
  });
}

void ShopManager::ClickArrowLeft() {
  if (IsBusyWithPack()) return;
  arrowLeft->StopFlashButton();
  arrowLeft->SetActive(false);
  SlideTo(0).OnComplete(this, [this] {
    arrowRight->SetActive(true);
    candleAnim->SetActive(true);
    shopCounterMgr->ReloadCounter();
    openingBoostersFlag = false;
  });
}

Tween ShopManager::SlideTo(float x) {
  // A slide still running would pull the room the other way. The new one is kept as well as
  // returned, because CanDragPack() refuses packs while it is active.
  slide.Kill();
  return slide = bg->MoveLocalXTo(x, menuChangeTime).Ease(Ease::InOutCubic);
}

// Each press deals with the first thing that is open, in this order: error, purchase popups, new
// cards, box view, shop.
void ShopManager::GoBack() {
  ShopCounterManager& counter = *shopCounterMgr;
  if (errorPopup->IsActive()) return errorPopup->ClosePopup();
  if (counter.cardReceivedPopup->IsActive()) return counter.cardReceivedPopup->ClosePopup();
  if (counter.xpBoostReceivedPopup->IsActive()) {
    Start(counter.xpBoostReceivedPopup->ClosePopup(0.1f));
  } else if (counter.purchaseConfirmationPopup->IsActive()) {
    counter.purchaseConfirmationPopup->ClosePopup();
  } else if (showingNewCardsFlag) {
    // The first press turns over what is still hidden. Once AutoRevealCards() returns false, the
    // press ends the review.
    if (!newCardsManager->AutoRevealCards()) FinishedReviewingNewCards();
  } else {
    openingBoostersFlag ? ClickArrowLeft() : ClickBack();
  }
}

void ShopManager::ClickBack() {
  // The named routine doubles as a lock: a second click during the fade does not start leaving
  // again.
  if (IsBusyWithPack() || IsRunning(kLeaving)) return;
  shopCounterMgr->ShowNothing();
  Start(kLeaving, LeaveForMainMenu());
}

Routine ShopManager::LeaveForMainMenu() {
  settingsShade->SwitchBlackAnim();
  bgAudio->FadeOut(menuShade->defaultTimeToSwitch);
  playerData->soundCollection->exitMenuScene.Play();
  // The wait is as long as the fade of the music, so the scene is not replaced before the music
  // has died away.
  co_await Seconds(menuShade->defaultTimeToSwitch);
  Stage::LoadScene("GameMenu");
}

}  // namespace sb
