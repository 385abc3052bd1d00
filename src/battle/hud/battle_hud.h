// What surrounds the board: the side bars, the line of tips, and the settings and chat popups.
#pragma once

#include <deque>
#include <string>

#include "battle/battle_concern.h"

namespace sb {

class ChatPopupMenu;
class ClickButtonNavigation;
class ClickButtonNavigationSwitchable;
class ClickButtonSwitchable;
class PopupMenu;
class Shade;
class Text;

class BattleHud : public BattleConcern {
 public:
  // Seconds that a popup takes to open or close.
  static constexpr float kPopupTime = 0.15f;

  using BattleConcern::BattleConcern;

  // The corner buttons are children of these two bars and slide in with them, to a local x of 0.
  Node* leftHUD = nullptr;
  Node* rightHUD = nullptr;
  Shade* shade = nullptr;
  // Active as long as DisplayTip runs, which is how ShowTip knows whether to start it.
  Node* tipLine = nullptr;
  Text* startText = nullptr;

  PopupMenu* settingsPopup = nullptr;
  ChatPopupMenu* chatPopup = nullptr;
  ClickButtonSwitchable* settingsButton = nullptr;
  ClickButtonSwitchable* chatButton = nullptr;
  ClickButtonNavigation* musicButton = nullptr;
  ClickButtonNavigation* soundFXButton = nullptr;
  ClickButtonNavigation* muteChatButton = nullptr;
  // Greyed out by ShowTutorialSkip in a stage that can't be skipped.
  ClickButtonNavigationSwitchable* skipTutorialButton = nullptr;
  ClickButtonNavigation* loginTutorialButton = nullptr;
  // Both groups take the same row of the settings popup, and Setup shows exactly one of them.
  Node* settingsNormalButtons = nullptr;
  Node* settingsTutorialButtons = nullptr;
  // Stays hidden until ShowTutorialSkip, and acts as a caption of the gear button.
  Text* skipTutorialText = nullptr;

  Handlers GetHandlers() override;

  // When the kind of match is known.
  void Setup();
  void SlideInSideBars();
  void ShowTutorialSkip();
  void ShowTip(const std::string& tipText);

  void ClickSettings();
  void ClickChat();
  void PressBack();
  // Closes whichever popup is open and switches both corner buttons back.
  void ClosePopups(float seconds);

 private:
  Routine DisplayTip();
  bool IsPopupOpen() const;
  void OpenPopup(PopupMenu* popup, ClickButtonSwitchable* button);
  void ClickMusic();
  void ClickSoundFX();
  void ClickMuteChat();
  void UpdateSettingsButtonsText();

  std::deque<std::string> tipQueue;  // The first is on screen.
};

}  // namespace sb
