/*
 * Answers the buttons around the board and the back key, and runs the line of tips. The settings
 * and chat popups go through one pair of methods, OpenPopup and ClosePopups, and while either is
 * open a click on either corner button closes instead of opening. The switches in the settings
 * change their flag first and then have all captions rewritten from the flags. Tips pass through a
 * queue that ShowTip fills and a single routine empties.
 */
#include "battle/hud/battle_hud.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/hud/battle_audio.h"
#include "battle/hud/battle_chat.h"
#include "battle/input/card_inspector.h"
#include "battle/online/reconnection.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/cemetery_manager.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/widgets.h"
#include "online/chat_popup_menu.h"
#include "player/player_data_manager.h"

namespace sb {

Handlers BattleHud::GetHandlers() {
  return {SB_HANDLER(ClickSettings), SB_HANDLER(ClickChat), SB_HANDLER(ClickMusic),
          SB_HANDLER(ClickSoundFX), SB_HANDLER(ClickMuteChat)};
}

// Reads the kind of match and the tutorial flag once, so both must be settled before the call. The
// captions are written here for the first time, since the switches are built with blank ones.
void BattleHud::Setup() {
  chatPopup->SetupChatOptions();
  settingsNormalButtons->SetActive(!manager->IsTutorial());
  settingsTutorialButtons->SetActive(manager->IsTutorial());
  // Someone replaying the tutorial is signed in already: the same button takes them home.
  const bool replaying = manager->playerData->tutorialCompletedFlag;
  loginTutorialButton->buttonText->SetTerm(replaying ? "Battle/Settings/Leave"
                                                     : "Battle/Settings/Login");
  skipTutorialText->SetTerm(replaying ? "Battle/Settings/SkipHintReplay"
                                      : "Battle/Settings/SkipHint");
  UpdateSettingsButtonsText();
}

void BattleHud::SlideInSideBars() {
  for (Node* bar : {leftHUD, rightHUD})
    bar->MoveLocalXTo(0, manager->globalVars.introStageStepTime).Ease(Ease::OutCirc);
}

// The last lesson has to be won: its skip is greyed out, and the words by the gear name only the
// button beside it.
void BattleHud::ShowTutorialSkip() {
  const bool canSkip = manager->tutorial->CanSkipStage();
  skipTutorialButton->SetInactiveState(!canSkip);
  // Taking the term from the button keeps the hint in step with Setup, which chose between Leave
  // and Login.
  if (!canSkip) skipTutorialText->SetTerm(loginTutorialButton->buttonText->Term());
  skipTutorialText->SetActive(true);
}

void BattleHud::ShowTip(const std::string& tipText) {
  // Only the newest entry is compared: after A, B a second B is dropped, but another A is queued.
  if (!tipQueue.empty() && tipQueue.back() == tipText) return;
  // Entry 0 is on screen and must stay, so the oldest waiting tip gives way. With a tipQueueSize
  // of 3 and A, B, C queued, a new D removes B and leaves A, C, D. The test for more than one
  // entry makes sure that there is an entry 1 to erase.
  if (Count(tipQueue) > 1 && Count(tipQueue) >= manager->globalVars.tipQueueSize)
    tipQueue.erase(tipQueue.begin() + 1);
  tipQueue.push_back(tipText);
  // An active line means that DisplayTip is already running and will come to the new tip by
  // itself.
  if (!tipLine->IsActive()) Start(DisplayTip());
}

Routine BattleHud::DisplayTip() {
  tipLine->SetActive(true);
  // A tip is popped only after its time is up, because ShowTip counts on the front being the one
  // on screen.
  for (; !tipQueue.empty(); tipQueue.pop_front()) {
    startText->SetText(tipQueue.front());
    co_await Seconds(manager->globalVars.tipDuration);
  }
  tipLine->SetActive(false);
}

// The order of the tests decides what the key means. A spinning overlay swallows it, an open chat
// popup closes, and the disconnect popup swallows it too. Before the battle has begun it stands
// for leaving, and otherwise it does what the gear does.
void BattleHud::PressBack() {
  if (BlockingOverlay::singletonOverlay && BlockingOverlay::singletonOverlay->isSpinning) return;
  if (chatPopup->IsActive()) return ClosePopups(kPopupTime);
  if (manager->reconnection->disconnectPopup->IsActive()) return;
  if (manager->IsBattleNotBegun()) return manager->ending->ClickExitBattle();
  ClickSettings();
}

void BattleHud::ClickSettings() {
  // This closes the chat popup as well, if that is the open one.
  if (IsPopupOpen()) return ClosePopups(kPopupTime);
  if (!manager->IsBattleNotBegun() && !manager->IsOver()) OpenPopup(settingsPopup, settingsButton);
}

void BattleHud::ClickChat() {
  if (IsPopupOpen()) return ClosePopups(kPopupTime);
  if (!manager->IsDuringBattle(false)) return;
  manager->chat->chatAvailable = true;
  OpenPopup(chatPopup, chatButton);
}

bool BattleHud::IsPopupOpen() const { return settingsPopup->IsActive() || chatPopup->IsActive(); }

void BattleHud::OpenPopup(PopupMenu* popup, ClickButtonSwitchable* button) {
  // A card left enlarged would stand behind the backdrop, and no release would take it away.
  manager->inspector->HideEnlargedCard();
  manager->cemeteryManager->PutAwayHeldEntry();
  popup->SetActive(true);
  popup->Start(popup->OpenPopup(kPopupTime));
  button->SetSwitchedState(true);
}

// With no popup open this merely resets the two buttons, so FollowPlayerLine can call it after a
// line without asking.
void BattleHud::ClosePopups(float seconds) {
  // The cast gives both entries one type, without which the braced list could not be looped over.
  for (PopupMenu* popup : {settingsPopup, static_cast<PopupMenu*>(chatPopup)}) {
    if (popup->IsActive()) popup->Start(popup->ClosePopup(seconds));
  }
  settingsButton->SetSwitchedState(false);
  chatButton->SetSwitchedState(false);
}

void BattleHud::ClickMusic() {
  GameStaticData::musicOn = !GameStaticData::musicOn;
  // Must follow the change of the flag, which FollowMusicSwitch reads.
  manager->audio->FollowMusicSwitch();
  manager->playerData->UploadOnlinePlayerSettings();
  UpdateSettingsButtonsText();
}

void BattleHud::ClickSoundFX() {
  GameStaticData::soundFxOn = !GameStaticData::soundFxOn;
  manager->playerData->UploadOnlinePlayerSettings();
  UpdateSettingsButtonsText();
}

void BattleHud::ClickMuteChat() {
  manager->chat->chatMuted = !manager->chat->chatMuted;
  UpdateSettingsButtonsText();
}

// A muted chat, for example, gives the term MainMenu/Settings/ButtonLabel/MuteChat_On: the suffix
// tells the state of the flag, so On here means that the chat is silent.
void BattleHud::UpdateSettingsButtonsText() {
  const auto label = [](ClickButtonNavigation* button, std::string_view term, bool on) {
    button->buttonText->SetTerm(
        fmt::format("MainMenu/Settings/ButtonLabel/{}_{}", term, on ? "On" : "Off"));
  };
  label(musicButton, "Music", GameStaticData::musicOn);
  label(soundFXButton, "Music", GameStaticData::soundFxOn);
  label(muteChatButton, "MuteChat", manager->chat->chatMuted);
}

}  // namespace sb
