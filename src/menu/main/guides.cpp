// The mascot's guides to what the player sees for the first time.
#include "collection/warlords/choose_hero_manager.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/popup_menu.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/skin/menu_anims.h"
#include "menu/skin/menu_sprites.h"
#include "menu/tips/varoriz_tip_script.h"
#include "meta/events/menu_timed_events.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"

namespace sb {

void GameMenuManager::StartGuides() {
  if (!playerData->mainMenuTipSeenFlag) {
    ShowNamePopup();
    Start(ShowMenuTips(MainMenuTipLibrary::Get().mainMenuFirstTimeTips, true));
    playerData->mainMenuTipSeenFlag = true;
    playerData->UploadOnlineTipsStatus(false);
    playerData->shopDatabase->OnStartOffer("Introductory bundle", false);
  } else if (playerData->GetHighestWarlordLevel() <= 1) {
    ShowFirstSessionAnim();
  }

  if (IsWarlordGuideDue()) {
    Start(ShowChangeWarlordsFirstTime());
  } else if (playerData->firstMineUnlocked) {
    Start(ShowMinesFirstTime());
  }
}

bool GameMenuManager::IsWarlordGuideDue() const {
  return !playerData->changeWarlordTipSeenFlag && playerData->ownedHeroCollection.size() >= 2;
}

void GameMenuManager::ShowTipsOnce(bool& seenFlag, const std::vector<TutorialTip>& tips,
                                   std::function<bool()> explains) {
  if (std::exchange(seenFlag, true)) return;
  Start(ShowMenuTips(tips, false, std::move(explains)));
  playerData->UploadOnlineTipsStatus(false);
}

Routine GameMenuManager::ShowMenuTips(std::vector<TutorialTip> tips, bool showFirstSessionAnim,
                                      std::function<bool()> explains) {
  co_await Seconds(0.3f);
  co_await Until(
      [this] { return !blockingOverlay()->isSpinning && !IsShown(chooseNamePopup) && !tipsOpen; },
      0.5f);

  if (!explains || explains()) {
    tipsOpen = true;
    varorizTip = BuildVarorizTip(Stage::SceneRoot(), MascotInput::Blocks, GuideSpeechEnd());
    varorizTip->explains = std::move(explains);
    co_await varorizTip->ShowTipSequence(tips);
    varorizTip->node->Destroy();
    tipsOpen = false;
  }
  if (showFirstSessionAnim) ShowFirstSessionAnim();
}

void GameMenuManager::ShowFirstSessionAnim() {
  firstSessionAnim->SetActive(true);
  firstSessionAnim->SetupArmy(CurrentArmy(), MenuSprites::Get());
}

Routine GameMenuManager::ShowChangeWarlordsFirstTime() {
  co_await Until([this] { return !IsBusy() && !IsShown(eventsPopup); }, 0.1f);
  if (playerData->changeWarlordTipSeenFlag) co_return;
  ClickChangeHero();
  ShowTipsOnce(playerData->changeWarlordTipSeenFlag, MainMenuTipLibrary::Get().changeWarlordTips,
               [this] { return IsShown(chooseHeroManager); });
}

Routine GameMenuManager::ShowMinesFirstTime() {
  co_await Until([this] { return !IsBusy(); }, 0.3f);
  if (!playerData->firstMineUnlocked) co_return;
  ClickQuest();
  co_await ShowMenuTips(MainMenuTipLibrary::Get().mineTips, false,
                        [this] { return questPopup->IsShowing(); });
}

}  // namespace sb
