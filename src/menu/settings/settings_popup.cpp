/*
 * Runs the settings popup with its two pages, and the messages of its inbox. Setup must come
 * first, as it stores the manager that the handlers work through. A setting's handler asks
 * TakeClick, changes a flag in GameStaticData or the player's record, and then has the labels read
 * back from those values, so the popup keeps no copy of them. A clicked inbox message hands its
 * news through ClickedMessage to the manager.
 */
#include "menu/settings/settings_popup.h"

#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/widgets/widgets.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

void ShowLabel(ClickButtonNavigation* button, const std::string& label) {
  button->buttonText->SetTerm("MainMenu/Settings/ButtonLabel/" + label);
}

}  // namespace

void InboxMessageElement::Initialize(const BalanceNewsData& news) {
  // Kept so that a click can hand over the whole news, not just its text.
  newsData = news;
  messageText->SetText(GetLocalizedMessage(news));
}

void InboxMessageElement::ClickReadMessage() { manager->ClickedMessage(newsData); }

Handlers InboxMessageElement::GetHandlers() { return {SB_HANDLER(ClickReadMessage)}; }

// Buttons can name their handlers as text, so a method that is to be reached that way has to be
// listed here.
Handlers SettingsPopup::GetHandlers() {
  return {SB_HANDLER(ClickSettingsTab),
          SB_HANDLER(ClickInboxTab),
          SB_HANDLER(ClickCloseSettingsPopup),
          SB_HANDLER(ClickMusic),
          SB_HANDLER(ClickSoundFx),
          SB_HANDLER(ClickNotifications),
          SB_HANDLER(ClickDisableAds),
          SB_HANDLER(ClickChangeLanguage),
          SB_HANDLER(ClickReplayTutorial),
          SB_HANDLER(ClickSwitchAccount),
          SB_HANDLER(ClickRegistration),
          SB_HANDLER(ClickGameServiceSignIn),
          SB_HANDLER(ClickExitGame),
          SB_HANDLER(ClickUnlinkGameService),
          SB_HANDLER(ClickToggleAIBattle)};
}

void SettingsPopup::Setup(GameMenuManager* menu) {
  manager = menu;
  // Needs manager, as ShowPage plays its sound through it.
  ClickSettingsTab();
  UpdateSettingsButtonsText();
  registerButton->SetInactiveState(manager->playerData->hasOnlineAccount());
  gameServiceSpritePicker->SetSpriteOn(manager->playerData->IsCurrentlySignedInToGameService());
  developerControls->SetActive(Device::Current().IsDeveloper());
}

// The answer is false as soon as a close begins, so a click during the closing movement makes no
// sound and does nothing in the handlers that ask here. The tabs, quitting, unlinking and the
// computer battle do not ask.
bool SettingsPopup::TakeClick() {
  if (lastOrderWasOpen) manager->PlaySound(MenuSounds::NormalButton);
  return lastOrderWasOpen;
}

void SettingsPopup::ClickSettingsTab() { ShowPage(false); }

void SettingsPopup::ClickInboxTab() {
  // Filled on each click, before the page is shown, so it holds the news of that moment.
  InitializeInbox();
  ShowPage(true);
}

void SettingsPopup::ShowPage(bool inbox) {
  inboxTab->SetPressedState(inbox);
  settingsTab->SetPressedState(!inbox);
  InboxGroup->SetActive(inbox);
  SettingsGroup->SetActive(!inbox);
  manager->PlayTabSound();
}

void SettingsPopup::UpdateSettingsButtonsText() {
  const auto& adverts = manager->playerData->adsPlayerData;
  // Without the account's record the button reads as disabled.
  const bool adsOn = adverts && adverts->playerEnabled == AdsPlayerData::kAlways;
  ShowLabel(musicButton, GameStaticData::musicOn ? "Music_On" : "Music_Off");
  ShowLabel(soundFxButton, GameStaticData::soundFxOn ? "Music_On" : "Music_Off");
  ShowLabel(notificationsButton,
            GameStaticData::notificationsOn ? "Notifications_On" : "Notifications_Off");
  ShowLabel(disableAdsButton, adsOn ? "Enabled" : "Disabled");
}

void SettingsPopup::InitializeInbox() {
  std::vector<BalanceNewsData> inbox = manager->playerData->GetInboxNews();
  // Messages with no localized text would leave blank rows and keep emptyInboxLabel hidden.
  std::erase_if(inbox, [](const NewsPieceData& news) { return GetLocalizedMessage(news).empty(); });
  // With five elements and three messages, rows 0 to 2 are filled and rows 3 and 4 hidden; with
  // seven messages the last two are not shown.
  for (int i = 0; i < Count(inboxMessageElements); ++i) {
    inboxMessageElements[i]->SetActive(HasIndex(inbox, i));
    if (HasIndex(inbox, i)) inboxMessageElements[i]->Initialize(inbox[i]);
  }
  emptyInboxLabel->SetActive(inbox.empty());
}

void SettingsPopup::ClickedMessage(const BalanceNewsData& news) {
  manager->PlayTabSound();
  manager->ShowNewsFromInbox(news);
}

void SettingsPopup::ClickCloseSettingsPopup() {
  if (TakeClick()) manager->CloseSettingsPopup(false);
}

void SettingsPopup::ClickMusic() {
  if (!TakeClick()) return;
  GameStaticData::musicOn = !GameStaticData::musicOn;
  manager->playerData->UploadOnlinePlayerSettings();
  UpdateSettingsButtonsText();
  manager->UpdateBgMusic(manager->CurrentArmy());
}

void SettingsPopup::ClickSoundFx() {
  if (!TakeClick()) return;
  GameStaticData::soundFxOn = !GameStaticData::soundFxOn;
  manager->playerData->UploadOnlinePlayerSettings();
  UpdateSettingsButtonsText();
  if (!GameStaticData::musicOn) manager->UpdateBgMusic(manager->CurrentArmy());
}

void SettingsPopup::ClickNotifications() {
  if (!TakeClick()) return;
  GameStaticData::notificationsOn = !GameStaticData::notificationsOn;
  // Runs only when the switch goes off; switching on schedules nothing here.
  if (!GameStaticData::notificationsOn) manager->playerData->CancelLocalNotifications();
  UpdateSettingsButtonsText();
}

void SettingsPopup::ClickDisableAds() {
  if (!TakeClick()) return;
  // The choice is the account's: without its record, as before a sign-in, there is none to make.
  if (!manager->playerData->adsPlayerData) return;
  // A reference into the record, so the new value is in place when UpdateAdsPlayerData runs. Any
  // value but kAlways turns into kAlways, which matches the test behind the label.
  int& choice = manager->playerData->adsPlayerData->playerEnabled;
  choice = choice == AdsPlayerData::kAlways ? AdsPlayerData::kNever : AdsPlayerData::kAlways;
  manager->playerData->UpdateAdsPlayerData();
  UpdateSettingsButtonsText();
}

void SettingsPopup::ClickChangeLanguage() {
  if (TakeClick()) manager->ChangeLanguage();
}

void SettingsPopup::ClickReplayTutorial() {
  if (TakeClick()) manager->ReplayTutorial();
}

void SettingsPopup::ClickSwitchAccount() {
  if (TakeClick()) manager->SwitchAccount();
}

void SettingsPopup::ClickRegistration() {
  if (TakeClick()) manager->ShowRegistrationPopup(false);
}

void SettingsPopup::ClickGameServiceSignIn() {
  if (TakeClick()) manager->StartGameServiceSignIn();
}

void SettingsPopup::ClickExitGame() { SupportMethods::QuitApplication(); }

void SettingsPopup::ClickUnlinkGameService() { manager->playerData->UnlinkGameService(); }

void SettingsPopup::ClickToggleAIBattle() {
  // The flag lives in MatchContext, so it outlasts the popup.
  MatchContext::AIBattle = !MatchContext::AIBattle;
  Log::Info("The computer plays both sides: {}", MatchContext::AIBattle);
}

}  // namespace sb
