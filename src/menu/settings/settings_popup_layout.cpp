/*
 * Builds the settings popup as a tree of widgets and fills the pointers that SettingsPopup works
 * through afterwards. BuildSettingsPopup adds the frame and the two tabs, then a page of settings
 * and a page of inbox lines, which use the same row grid and lie over each other. Clicks are bound
 * by the handler's name, to the popup or to the inbox line itself, so a misspelt name still
 * compiles. Neither page is hidden here and no message is filled in; that is left to the popup's
 * own methods.
 */
#include "menu/kit/kit.h"
#include "menu/settings/settings_popup.h"

namespace sb {
namespace {

// Five lines fill rows 0 to 4. A sixth would be centred at 1.75 - 5.4 = -3.65 and, being 1 tall,
// would end at -4.15, past the 4.05 that the popup reaches below its centre.
constexpr int kInboxLines = 5;

// Row 0 is at 1.75 and row 4 at 1.75 - 4.32 = -2.57. A switch's plate, 0.98 tall, leaves a gap of
// 0.1 to the next one.
float RowY(int row) { return 1.75f - row * 1.08f; }

// The row hangs on SettingsGroup, which must therefore exist already. Its plate covers x from
// -5.55 to 0.85, and the column of actions starts at 1.15, so a wider plate soon runs into it.
ClickButtonNavigation* AddSwitch(SettingsPopup* popup, int row, Icon icon, const std::string& term,
                                 const char* handler) {
  Sprite* plate =
      kit::AddPanel(popup->SettingsGroup, "Row",
                    {.at = {-2.35f, RowY(row)}, .size = {6.4f, 0.98f}, .kind = PanelKind::Inset});
  kit::AddPicture(plate, "Icon", {.at = {-2.7f, 0}, .size = {0.56f, 0.56f}, .picture = icon});
  kit::AddLabel(plate, "Label",
                {.at = {-2.2f, 0},
                 .size = {2.7f, 0},
                 .term = term,
                 .role = Role::Label,
                 .align = Align::Left});
  // The button is named after the last part of its term: "MenuLogin/Settings/Music" gives "Music".
  // A term without a slash is used whole, since npos + 1 wraps to 0. The button itself makes no
  // sound because the popup's TakeClick sounds the click, and two would be heard otherwise.
  return kit::AddButton<ClickButtonNavigation>(plate, term.substr(term.rfind('/') + 1),
                                               {.at = {1.9f, 0},
                                                .size = {2.4f, 0.78f},
                                                .term = "MenuLogin/Settings/Change",
                                                .sound = ButtonSounds::none,
                                                .onClick = {popup, handler}});
}

// The name serves twice, as the node's name and as the end of the translation term: "Register"
// shows "MainMenu/Settings/Register". Renaming the node therefore changes its text too.
ClickButtonNavigationSwitchable* AddAction(SettingsPopup* popup, int row, Icon icon,
                                           const std::string& name, const char* handler,
                                           ButtonKind kind = ButtonKind::Normal) {
  return kit::AddButton<ClickButtonNavigationSwitchable>(popup->SettingsGroup, name,
                                                         {.at = {3.35f, RowY(row)},
                                                          .size = {4.4f, 0.92f},
                                                          .term = "MainMenu/Settings/" + name,
                                                          .icon = icon,
                                                          .kind = kind,
                                                          .fontSize = 0.36f,
                                                          .sound = ButtonSounds::none,
                                                          .onClick = {popup, handler}});
}

void AddSettingsPage(SettingsPopup* popup) {
  popup->SettingsGroup = kit::AddGroup(popup->node, "SettingsGroup");
  popup->musicButton = AddSwitch(popup, 0, Icon::Music, "MenuLogin/Settings/Music", "ClickMusic");
  popup->soundFxButton =
      AddSwitch(popup, 1, Icon::Sound, "MenuLogin/Settings/SoundFx", "ClickSoundFx");
  popup->notificationsButton =
      AddSwitch(popup, 2, Icon::Bell, "MainMenu/Settings/Notifications", "ClickNotifications");
  popup->disableAdsButton =
      AddSwitch(popup, 3, Icon::Play, "MainMenu/Settings/Adverts", "ClickDisableAds");
  // The returned button is dropped, as the popup has no field for this row.
  AddSwitch(popup, 4, Icon::Globe, "MenuLogin/Settings/Language", "ClickChangeLanguage");

  popup->registerButton =
      AddAction(popup, 0, Icon::Pencil, "Register", "ClickRegistration", ButtonKind::Primary);
  // The picker draws on the button's own icon, so the button has to be built first. It starts with
  // the cross, the same picture that the picker holds for off.
  ClickWidget* service = AddAction(popup, 1, Icon::Close, "GameService", "ClickGameServiceSignIn");
  popup->gameServiceSpritePicker = service->node->Add<ButtonSpritePicker>();
  popup->gameServiceSpritePicker->spriteRenderer = service->buttonIcon;
  popup->gameServiceSpritePicker->spriteOn = kit::IconPicture(Icon::Check);
  popup->gameServiceSpritePicker->spriteOff = kit::IconPicture(Icon::Close);
  AddAction(popup, 2, Icon::Person, "SwitchAccount", "ClickSwitchAccount");
  AddAction(popup, 3, Icon::Book, "ReplayTutorial", "ClickReplayTutorial");
  AddAction(popup, 4, Icon::Exit, "ExitGame", "ClickExitGame", ButtonKind::Danger);

  // A group of its own lets these two be switched apart from the rest, while as a child of
  // SettingsGroup they still vanish with the page. At -4.05 it sits on the popup's lower edge,
  // clear of row 4, whose plate ends at -3.06.
  popup->developerControls = kit::AddGroup(popup->SettingsGroup, "Developer", {0, -4.05f});
  kit::AddButton(popup->developerControls, "Unlink",
                 {.at = {-2.2f, 0},
                  .size = {4.2f, 0.7f},
                  .term = "MainMenu/Settings/UnlinkGameService",
                  .onClick = {popup, "ClickUnlinkGameService"}});
  kit::AddButton(popup->developerControls, "AIBattle",
                 {.at = {2.2f, 0},
                  .size = {4.2f, 0.7f},
                  .term = "MainMenu/Settings/AIBattle",
                  .onClick = {popup, "ClickToggleAIBattle"}});
}

void AddInboxPage(SettingsPopup* popup) {
  Node* page = popup->InboxGroup = kit::AddGroup(popup->node, "InboxGroup");
  popup->emptyInboxLabel = kit::AddLabel(
      page, "Empty",
      {.size = {10, 0}, .term = "MainMenu/Settings/EmptyInbox", .role = Role::Heading});
  // The lines go into the list from top to bottom, so an element's index is also its row.
  for (int row = 0; row < kInboxLines; ++row) {
    auto* line = kit::AddGroup(page, "Line", {0, RowY(row)})->Add<InboxMessageElement>();
    line->manager = popup;
    // The click goes to the line and not to the popup, so the handler knows which message was
    // read; the line reaches the popup through its manager. At 11.1 wide it spans both columns of
    // the settings page, from -5.55 to 5.55.
    Node* plate = kit::AddButton(line->node, "Read",
                                 {.size = {11.1f, 1},
                                  .kind = ButtonKind::Row,
                                  .sound = ButtonSounds::none,
                                  .onClick = {line, "ClickReadMessage"}})
                      ->node;
    kit::AddPicture(plate, "Icon", {.at = {-5, 0}, .size = {0.56f, 0.56f}, .picture = Icon::Mail});
    line->messageText = kit::AddLabel(
        plate, "Message",
        {.at = {-4.5f, 0}, .size = {9.8f, 0.82f}, .fontSize = 0.3f, .align = Align::Left});
    popup->inboxMessageElements.push_back(line);
  }
}

// Tabs hang on the popup's node and not on a page, so they stay when a page is hidden. With
// centres at -1.9 and 1.9 and a width of 3.6, they leave 0.2 between them.
ClickButtonNavigation* AddTab(SettingsPopup* popup, std::string name, float x, Icon icon,
                              std::string term, const char* handler) {
  return kit::AddButton<ClickButtonNavigation>(popup->node, std::move(name),
                                               {.at = {x, 2.9f},
                                                .size = {3.6f, 0.8f},
                                                .term = std::move(term),
                                                .icon = icon,
                                                .kind = ButtonKind::Tab,
                                                .sound = ButtonSounds::none,
                                                .onClick = {popup, handler}});
}

}  // namespace

SettingsPopup* BuildSettingsPopup(Node* parent) {
  BuildScope scope;
  auto* popup = kit::AddPopup<SettingsPopup>(parent, "SettingsPopup",
                                             {.size = {12.2f, 8.1f},
                                              .title = "MenuLogin/Settings/Title",
                                              .onClose = "ClickCloseSettingsPopup"});
  popup->settingsTab = AddTab(popup, "SettingsTab", -1.9f, Icon::Gear, "MenuLogin/Settings/Title",
                              "ClickSettingsTab");
  popup->inboxTab =
      AddTab(popup, "InboxTab", 1.9f, Icon::Mail, "MainMenu/Settings/Inbox", "ClickInboxTab");
  AddSettingsPage(popup);
  AddInboxPage(popup);
  return popup;
}

}  // namespace sb
