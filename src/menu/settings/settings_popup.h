// The main menu's settings: the player's switches, the account's controls, and the inbox of news.
// It is built when it is wanted and destroyed when it closes.
#pragma once

#include <vector>

#include "menu/popups/popup_menu.h"
#include "protocol/records/news.h"

namespace sb {

class ButtonSpritePicker;
class ClickButtonNavigation;
class ClickButtonNavigationSwitchable;
class GameMenuManager;
class SettingsPopup;
class Text;

class InboxMessageElement : public Component {
 public:
  SettingsPopup* manager = nullptr;
  Text* messageText = nullptr;
  BalanceNewsData newsData;

  void Initialize(const BalanceNewsData& news);
  void ClickReadMessage();
  Handlers GetHandlers() override;
};

class SettingsPopup : public PopupMenu {
 public:
  Node* SettingsGroup = nullptr;
  Node* InboxGroup = nullptr;
  ClickButtonNavigation* settingsTab = nullptr;
  ClickButtonNavigation* inboxTab = nullptr;
  ClickButtonNavigation* musicButton = nullptr;
  ClickButtonNavigation* soundFxButton = nullptr;
  ClickButtonNavigation* notificationsButton = nullptr;
  ClickButtonNavigation* disableAdsButton = nullptr;
  ClickButtonNavigationSwitchable* registerButton = nullptr;
  ButtonSpritePicker* gameServiceSpritePicker = nullptr;
  std::vector<InboxMessageElement*> inboxMessageElements;
  Node* emptyInboxLabel = nullptr;
  Node* developerControls = nullptr;

  void Setup(GameMenuManager* menu);
  void ClickedMessage(const BalanceNewsData& news);
  Handlers GetHandlers() override;

 private:
  void ClickSettingsTab();
  void ClickInboxTab();
  void ClickCloseSettingsPopup();
  void ClickMusic();
  void ClickSoundFx();
  void ClickNotifications();
  void ClickDisableAds();
  void ClickChangeLanguage();
  void ClickReplayTutorial();
  void ClickSwitchAccount();
  void ClickRegistration();
  void ClickGameServiceSignIn();
  void ClickExitGame();
  void ClickUnlinkGameService();
  void ClickToggleAIBattle();

  // Sounds the click, and tells whether it counts: not once the popup is closing.
  bool TakeClick();
  void ShowPage(bool inbox);
  void UpdateSettingsButtonsText();
  void InitializeInbox();

  GameMenuManager* manager = nullptr;
};

SettingsPopup* BuildSettingsPopup(Node* parent);

}  // namespace sb
