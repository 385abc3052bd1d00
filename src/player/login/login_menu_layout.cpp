/*
 * Builds the node tree of the login menu and hands the controller pointers to the parts it
 * switches or reads. Three pages share one place on the screen: warlord choice, the account form
 * and the settings. They are all built at once, and LoginMenuManager later shows one of them at a
 * time. Buttons and text fields reach their targets by handler name, so a name used here must also
 * be listed in the GetHandlers of its target.
 */
#include "collection/warlords/warlord_selector.h"
#include "menu/kit/kit.h"
#include "player/login/game_logo.h"
#include "player/login/login_menu_manager.h"

namespace sb {
namespace {

using kit::ButtonKind;
using kit::Icon;
using kit::PanelKind;
using kit::Role;

// Every page has a picture on the left and a panel on the right.
constexpr Vec2 kPictureAt{-4.1f, 0.3f};
// Pages are groups placed at this point, so whatever is added to a page is positioned relative to
// the middle of its panel.
constexpr Vec2 kPanelAt{4.3f, 0.1f};
constexpr Vec2 kPanelSize{7, 7};

// The panel is 7 high, so the ribbon sits at 3.5 - 0.1 = 3.4, just over the upper edge.
Node* AddPage(Node* root, std::string name, std::string title) {
  Node* page = kit::AddGroup(root, std::move(name), kPanelAt);
  kit::AddPanel(page, "Panel", {.size = kPanelSize});
  kit::AddRibbon(page, "Title", {.at = {0, kPanelSize.y / 2 - 0.1f}, .term = std::move(title)});
  return page;
}

// The subtraction turns a scene position into one relative to the page: (-4.1, 0.3) less (4.3,
// 0.1) gives (-8.4, 0.2).
void AddLogoBeside(Node* page) { AddGameLogo(page, kPictureAt - kPanelAt)->SetScale(0.85f); }

// The selector lives on the page node itself, so showing or hiding the selector does the same to
// its figure, texts and arrows.
WarlordSelector* AddWarlordPage(Node* root, LoginMenuManager* menu) {
  Node* page = AddPage(root, "WarlordSelector", "MenuLogin/Login/ChooseWarlord");
  auto* selector = page->Add<WarlordSelector>();
  selector->manager = menu;

  // The figure, its arrows and the name plate hang on one stand, which keeps them together if the
  // picture is moved.
  Node* stand = kit::AddGroup(page, "Stand", kPictureAt - kPanelAt);
  selector->halo = kit::AddHalo(stand, "Halo", {.size = 10});
  selector->warlordImage =
      kit::AddPicture(stand, "Warlord", {.at = {0, 0.3f}, .size = {6.8f, 7.4f}});
  selector->warlordImage->SetMask(Picture("ui/figure_mask"));
  kit::AddButton(
      stand, "PreviousHero",
      {.at = {-3.8f, 0}, .kind = ButtonKind::ArrowLeft, .onClick = {selector, "PreviousHero"}});
  kit::AddButton(
      stand, "NextHero",
      {.at = {3.8f, 0}, .kind = ButtonKind::ArrowRight, .onClick = {selector, "NextHero"}});
  // The figures are painted from the waist up, and the plate hides where they end.
  Sprite* plate = kit::AddPanel(stand, "NamePlate",
                                {.at = {0, -3.3f}, .size = {7.2f, 1.1f}, .kind = PanelKind::Plate});
  // The label is a child of the plate, so it needs no position of its own. The width of 6.6 leaves
  // 0.3 free at either end of the 7.2 wide plate.
  selector->playerNameText = kit::AddLabel(plate, "Name", {.size = {6.6f, 0}, .role = Role::Title});

  selector->armyEmblem = kit::AddPicture(page, "Emblem", {.at = {0, 2.1f}, .size = {1.3f, 1.3f}});
  selector->armyText =
      kit::AddLabel(page, "Army", {.at = {0, 1.1f}, .size = {6, 0}, .role = Role::Heading});
  // Reaches down to -0.55 - 1.25 = -1.8. The Play button has the same middle and its top at -2.55
  // + 0.525 = -2.025, so a taller scroll would soon run under it.
  Sprite* scroll = kit::AddPanel(
      page, "Scroll", {.at = {0, -0.55f}, .size = {6.1f, 2.5f}, .kind = PanelKind::Parchment});
  selector->descriptionText =
      kit::AddLabel(scroll, "Description", {.size = {5.4f, 2}, .role = Role::Ink});
  return selector;
}

// Serves both signing in and asking for a new password. SwitchMenuVisibility swaps the password
// field for the instructions, while the name field stays for both.
void AddSignInPage(Node* root, LoginMenuManager* menu) {
  Node* page = menu->loginGroup = AddPage(root, "LoginGroup", "MenuLogin/Login/AccountTitle");
  AddLogoBeside(page);
  menu->inputFieldUsername = kit::AddTextField(page, "Username",
                                               {.at = {0, 1.8f},
                                                .size = {5.8f, 0.8f},
                                                .placeholder = "MenuLogin/Login/UsernameOrEmail",
                                                .icon = Icon::Person,
                                                .onSubmit = {menu, "ClickPlay"}});
  menu->inputFieldPassword = kit::AddTextField(page, "Password",
                                               {.at = {0, 0.6f},
                                                .size = {5.8f, 0.8f},
                                                .placeholder = "MenuLogin/Login/Password",
                                                .icon = Icon::Lock,
                                                .hidden = true,
                                                .onSubmit = {menu, "ClickPlay"}});
  menu->inputFieldUsername->next = menu->inputFieldPassword;
  // Takes nearly the same place as the password field, 0.5 against 0.6, which works only because
  // the two are never shown together.
  menu->passResetInstText = kit::AddLabel(
      page, "ResetInstructions",
      {.at = {0, 0.5f}, .size = {5.8f, 1.4f}, .term = "MenuLogin/Login/ResetInstructions"});
  menu->resetPasswordButton =
      kit::AddButton<ClickButtonSwitchable>(page, "ForgotPassword",
                                            {.at = {0, -0.9f},
                                             .size = {4.4f, 0.7f},
                                             .term = "MenuLogin/Login/ForgotPassword",
                                             .onClick = {menu, "ClickResetPassword"}});
}

// Adds one row of icon, label and button. The name is used twice, as the button's node name and as
// the end of the label's term: "Music" gives "MenuLogin/Settings/Music".
ClickButtonNavigation* AddSetting(Node* page, float y, Icon icon, const std::string& name,
                                  kit::Action action) {
  kit::AddPicture(page, "Icon", {.at = {-2.6f, y}, .size = {0.6f, 0.6f}, .picture = icon});
  kit::AddLabel(page, "Label",
                {.at = {-2.1f, y},
                 .size = {2.3f, 0},
                 .term = "MenuLogin/Settings/" + name,
                 .role = Role::Label,
                 .align = Align::Left});
  // The caption is only a start value for music and sound effects, since UpdateSoundLabels
  // replaces it with on or off. The language row keeps it.
  return kit::AddButton<ClickButtonNavigation>(page, name,
                                               {.at = {1.7f, y},
                                                .size = {2.5f, 0.85f},
                                                .term = "MenuLogin/Settings/Change",
                                                .onClick = std::move(action)});
}

// The rows are 1.2 apart and their buttons 0.85 high, which leaves a gap of 0.35 between them.
void AddSettingsPage(Node* root, LoginMenuManager* menu) {
  Node* page = menu->settingsGroup = AddPage(root, "SettingsGroup", "MenuLogin/Settings/Title");
  AddLogoBeside(page);
  menu->musicButton = AddSetting(page, 1.7f, Icon::Music, "Music", {menu, "ClickMusic"});
  menu->soundFxButton = AddSetting(page, 0.5f, Icon::Sound, "SoundFx", {menu, "ClickSoundFx"});
  AddSetting(page, -0.7f, Icon::Globe, "Language", {menu, "ClickChangeLanguage"});
  // Lies exactly where Play is on the other pages, and so relies on Play being hidden while the
  // settings are open. ClickSettings closes the page as well as opening it.
  kit::AddButton(page, "Back",
                 {.at = {0, -2.55f}, .term = "Popup/Back", .onClick = {menu, "ClickSettings"}});
}

}  // namespace

// The controller comes first, because the page builders write their pointers into it and name it
// as the target of their buttons.
void BuildLoginMenuScene(Node* root) {
  const auto scene =
      kit::AddSceneFurniture(root, {.backdrop = "landscape/hill_castle", .fadesIn = false});
  auto* menu = root->AddChild("LoginMenuManager")->Add<LoginMenuManager>();
  menu->shade = scene.fade;
  // Lies above everything else and lets input through, so the pages can be used while it is still
  // clearing.
  menu->shadeSupreme =
      kit::AddShade(root, "ShadeSupreme", {.layer = kTopLayer, .blocksInput = false});
  menu->bgAudioSource = menu->node->Add<AudioSource>(AudioSource::Kind::Music);
  menu->buttonAudioSource = menu->node->Add<AudioSource>();
  menu->music = Sound("music/menu");

  menu->warlordSelector = AddWarlordPage(root, menu);
  AddSignInPage(root, menu);
  AddSettingsPage(root, menu);

  // Belongs to the root and not to a page, because the warlord page and both forms share it under
  // different captions.
  ClickButton* play = kit::AddButton(root, "Play",
                                     {.at = kPanelAt + Vec2(0, -2.55f),
                                      .size = {4, 1.05f},
                                      .term = "MenuLogin/Login/PlayButton",
                                      .kind = ButtonKind::Primary,
                                      .onClick = {menu, "ClickPlay"}});
  menu->playButton = play->node;
  menu->playButtonText = play->buttonText;

  // The height of 0 is provisional: OnStarted sets it from the aspect ratio and keeps only x.
  menu->loginButtonGroup = kit::AddGroup(root, "LoginButtonGroup", {kPanelAt.x, 0});
  menu->loginButton = kit::AddButton<ClickButtonSwitchable>(menu->loginButtonGroup, "Login",
                                                            {.at = {0, 0.4f},
                                                             .size = {5.6f, 0.75f},
                                                             .term = "MenuLogin/Login/LoginLabel",
                                                             .onClick = {menu, "ClickLogin"}});
  menu->settingsButton = kit::AddButton(root, "Settings",
                                        {.at = kit::TopLeft(0.8f, 0.8f),
                                         .icon = Icon::Gear,
                                         .kind = ButtonKind::Round,
                                         .onClick = {menu, "ClickSettings"}})
                             ->node;
  menu->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
}

}  // namespace sb
