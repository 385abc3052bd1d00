// Opening and closing popups, with the guard flags and the navigation buttons that go with it.
#include "collection/skills/skills_menu_manager.h"
#include "collection/warlords/choose_hero_manager.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/news/balance_changes_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/settings/languages_popup.h"
#include "menu/settings/settings_popup.h"
#include "menu/skin/menu_anims.h"
#include "menu/widgets/click_navigation.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/events/menu_timed_events.h"
#include "meta/shop/gem_counter.h"
#include "online/friends/challenge_popup.h"
#include "online/friends/friends_popup.h"

namespace sb {

void GameMenuManager::CoverMenu() {
  popupOpen = true;
  ActivateNavButtons(false);
}

void GameMenuManager::UncoverMenu() {
  popupOpen = false;
  ActivateNavButtons(true);
}

// animFlag is up for the length of the animation, and popupOpen until a close clears it. The
// popup's content may be filled right after this is started, as many callers do.
Routine GameMenuManager::OpenPopup(Ref<PopupMenu> popup, bool prizeSound) {
  animFlag = true;
  CoverMenu();
  co_await popup->OpenPopup(popupOpenTime, prizeSound);
  // During the wait the popup may have been destroyed or closed again. The flags then belong to
  // whatever did that, so they are left alone.
  if (!popup || !popup->isOpen()) co_return;
  // The close of the popup before this one may have ended meanwhile.
  CoverMenu();
  FinishedAnim();
}

Routine GameMenuManager::OpenDelayedPopup(Ref<PopupMenu> popup, bool prizeSound) {
  co_await Seconds(0.2f);
  co_await OpenPopup(popup, prizeSound);
}

Routine GameMenuManager::ClosePopup(Ref<PopupMenu> popup, float closeTime) {
  animFlag = true;
  // Without a popup there is nothing to animate, but the flags below are still reset.
  if (popup) {
    // A count, not a flag, because closes can overlap: with two running, the end of the first
    // leaves 1 and the menu still knows of the second.
    ++closingPopups;
    co_await popup->ClosePopup(closeTime);
    --closingPopups;
    // The popup was opened again while it was closing, so its flags must stay as the opening set
    // them.
    if (IsShown(popup)) co_return;
  }
  // The events popup may still lie behind the one that closed, and then the navigation buttons
  // stay as they are.
  if (!IsShown(eventsPopup)) ActivateNavButtons(true);
  popupOpen = false;
  FinishedAnim();
}

// Leaves popupOpen and the navigation buttons untouched, since the popup underneath still covers
// the menu.
Routine GameMenuManager::ClosePopupWhileAnotherIsOpen(Ref<PopupMenu> popup) {
  animFlag = true;
  ++closingPopups;
  co_await popup->ClosePopup(popupOpenTime);
  --closingPopups;
  FinishedAnim();
}

Routine GameMenuManager::CloseAndDestroyPopup(Ref<PopupMenu> popup, bool skipAnim) {
  if (popup && !skipAnim) co_await ClosePopup(popup);
  // Tested a second time because the popup may have been destroyed during the wait, for instance
  // by ClosePopups.
  if (popup) popup->node->Destroy();
  // With skipAnim no ClosePopup has run, so popupOpen and the buttons are put right here.
  if (!IsShown(eventsPopup)) popupOpen = false;
  ActivateNavButtons(true);
  FinishedAnim();
}

void GameMenuManager::CloseWithSound(PopupMenu* popup) {
  PlaySound(MenuSounds::NormalButton);
  Start(ClosePopup(popup));
}

// Clears everything listed at once, without animations. Popups that live in the scene are only
// hidden and must already be built, as they are not tested for null; those built on demand are
// destroyed if they exist.
void GameMenuManager::ClosePopups() {
  for (Component* popup : std::initializer_list<Component*>{
           questPopup, eventsPopup, chooseHeroManager, heroSkillsManager, finishedQuestPopup,
           friendsPopup, achievementsPopup, challengePopup, offlinePopup, registerPopup,
           chooseNamePopup, messagePopup, balanceChangesPopup, confirmationPopup}) {
    popup->SetActive(false);
  }
  for (Component* popup :
       std::initializer_list<Component*>{showAdPopup, settingsPopup, langPopup}) {
    if (popup) popup->node->Destroy();
  }
  SetRegisterInputFieldsActive(false);
  SetNameInputFieldsActive(false);
  fullHero->SetActive(true);
  gemCounter->SetLayer(kDefaultLayer);
  UncoverMenu();
  FinishedAnim();
}

void GameMenuManager::SwitchOffAllAnims() {
  eventsMenuAnim->SetActive(false);
  menuAnimController->StopAnims();
}

// Inactive buttons are shown pressed. The online play buttons are the exception: while offline
// they are put in the released state whichever way this is called.
void GameMenuManager::ActivateNavButtons(bool activate) {
  for (ClickButtonNavigation* button : navButtons) button->SetPressedState(!activate);
  for (ClickButtonNavigation* button : onlinePlayButtons)
    button->SetPressedState(!activate && !currentlyOffline);
}

// Goes to the popup itself, not through the menu's OpenPopup, so animFlag, popupOpen and the
// buttons keep their state and a message can appear over another popup. onAnswered may be empty;
// it runs when the close starts, not when it ends.
void GameMenuManager::ShowMessage(std::string message, std::function<void()> onAnswered) {
  Start(messagePopup->OpenPopup(kMessageSeconds));
  messagePopup->ShowMessage(std::move(message), [this, onAnswered](bool) {
    Start(messagePopup->ClosePopup(kMessageSeconds));
    if (onAnswered) onAnswered();
  });
}

}  // namespace sb
