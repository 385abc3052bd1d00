/*
 * Builds the popups that stay in the main menu's scene and stores a pointer to each in the menu
 * object, through which the controller later opens, fills and closes them. AddMainMenuPopups takes
 * a shared root and calls one builder after another under it. The two account forms, for
 * registering and for choosing a name, are laid out here; the others come from builders elsewhere.
 * Buttons and fields are tied to the controller by a target and the name of its handler. The popup
 * that offers an advert stands apart: it is built on request and handed to the caller, not stored.
 */
#include "collection/skills/skills_menu_manager.h"
#include "collection/warlords/choose_hero_manager.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "menu/news/balance_changes_popup.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/events/menu_timed_events.h"
#include "meta/quests/quest_completed.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_progress_manager.h"
#include "meta/ranks/rank_up_popup.h"
#include "meta/shop/timed_offer_popup.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "online/friends/challenge_popup.h"
#include "online/friends/direct_challenges.h"
#include "online/friends/friends_popup.h"

namespace sb {
namespace {

constexpr int kLongestPlayerName = 20;  // What the back end takes.

// Lays the form out downwards, from the promotion at 1.7 to the Ok button at -2.5. The two fields
// are 0.8 high and 1.1 apart, which leaves 0.3 between them; keep that in mind when a row is added
// or a height changes.
void AddRegisterPopup(Node* root, GameMenuManager* menu) {
  // Handlers are given as text, so renaming a method of the menu means changing its string here as
  // well.
  menu->registerPopup = kit::AddPopup(root, "RegisterPopup",
                                      {.size = {8.4f, 7},
                                       .title = "MainMenu/Register/Title",
                                       .onClose = {menu, "ClickCloseRegisterPopup"}});
  Node* panel = menu->registerPopup->node;
  Sprite* sheet = kit::AddPanel(
      panel, "Sheet", {.at = {0, 1.7f}, .size = {7.4f, 1.9f}, .kind = PanelKind::Parchment});
  menu->registerPopupPromoText = kit::AddLabel(
      sheet, "Promotion",
      {.size = {6.8f, 1.5f}, .term = "MainMenu/Register/Promotion", .role = Role::Ink});
  menu->inputFieldEmail = kit::AddTextField(panel, "Email",
                                            {.at = {0, 0},
                                             .size = {6.4f, 0.8f},
                                             .placeholder = "MainMenu/Register/Email",
                                             .icon = Icon::Mail});
  // The last field of the form, so submitting it does the same as pressing Ok: both lead to
  // ClickRegister.
  menu->inputFieldPassword = kit::AddTextField(panel, "Password",
                                               {.at = {0, -1.1f},
                                                .size = {6.4f, 0.8f},
                                                .placeholder = "MenuLogin/Login/Password",
                                                .icon = Icon::Lock,
                                                .hidden = true,
                                                .onSubmit = {menu, "ClickRegister"}});
  // The email field has no submit handler of its own; it is linked to the password field instead.
  // The link can only be made once both fields exist.
  menu->inputFieldEmail->next = menu->inputFieldPassword;
  kit::AddButton(panel, "Ok",
                 {.at = {0, -2.5f},
                  .size = {3.8f, 0.95f},
                  .term = "MainMenu/Settings/Register",
                  .kind = ButtonKind::Primary,
                  .onClick = {menu, "ClickRegister"}});
}

void AddNamePopup(Node* root, GameMenuManager* menu) {
  menu->chooseNamePopup = kit::AddPopup(root, "ChooseNamePopup",
                                        {.size = {8.4f, 5.6f},
                                         .title = "MainMenu/Register/NameTitle",
                                         .onClose = {menu, "ClickCloseNamePopup"}});
  Node* panel = menu->chooseNamePopup->node;
  Sprite* sheet = kit::AddPanel(
      panel, "Sheet", {.at = {0, 1.2f}, .size = {7.4f, 1.6f}, .kind = PanelKind::Parchment});
  // Unlike the promotion in the other form, this label gets no term here. Its words have to be set
  // through the stored pointer before the popup is of use.
  menu->chooseNameInstructionsText = kit::AddLabel(
      sheet, "Instructions", {.size = {6.8f, 1.2f}, .role = Role::Ink, .fontSize = 0.38f});
  // Submitting the field and pressing Ok share one handler, so a check added to ClickChooseName
  // covers both ways in.
  menu->inputFieldUsername = kit::AddTextField(panel, "Username",
                                               {.at = {0, -0.4f},
                                                .size = {6.4f, 0.8f},
                                                .placeholder = "MainMenu/Register/Name",
                                                .icon = Icon::Person,
                                                .limit = kLongestPlayerName,
                                                .onSubmit = {menu, "ClickChooseName"}});
  menu->inputFieldUsername->editWhenShown = true;  // The caret shows where the name will go.
  kit::AddButton(panel, "Ok",
                 {.at = {0, -1.8f},
                  .term = "Popup/Ok",
                  .kind = ButtonKind::Primary,
                  .onClick = {menu, "ClickChooseName"}});
}

}  // namespace

void AddMainMenuPopups(Node* root, GameMenuManager* menu) {
  menu->chooseHeroManager = BuildChooseHeroManager(root, menu);
  menu->heroSkillsManager = BuildSkillsMenu(root, menu);
  menu->questPopup = BuildQuestPopup(root, menu);
  menu->questProgressManager = BuildQuestProgressStrip(root);
  menu->eventsPopup = BuildEventsPopup(root, menu);
  menu->finishedQuestPopup = BuildFinishedQuestPopup(root, menu);
  menu->friendsPopup = BuildFriendsPopup(root, menu);
  // A component on a node of its own, not a popup. It must be made before the challenge popup,
  // whose builder takes the pointer; in the other order that builder would be passed the null the
  // field starts with.
  menu->challenges = root->AddChild("DirectChallenges")->Add<DirectChallenges>(menu);
  menu->challengePopup = BuildChallengePopup(root, menu->challenges);
  menu->achievementsPopup = BuildAchievementsPopup(root, menu);
  menu->timedOfferPopup = BuildTimedOfferPopup(root, menu);
  menu->tournamentResultPopup = BuildTournamentResultPopup(root, menu);
  menu->rankUpPopup = BuildRankUpPopup(root, {menu, "ClickCloseRankUpPopup"});
  menu->balanceChangesPopup = BuildBalanceChangesPopup(root);
  menu->newSkillPopup =
      kit::AddSkillPopup(root, "NewSkillPopup", {menu, "ClickCloseNewSkillPopup"});
  menu->offlinePopup = kit::AddOfflinePopup(root, "OfflinePopup", {menu, "ClickTryConnect"},
                                            {menu, "ClickCloseOfflinePopup"});
  // The message, prize and question popups get no handler here because they are shared. Whoever
  // shows one passes a callback along with the text, and that callback also has to start the
  // closing.
  menu->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
  menu->prizePopup = kit::AddPrizePopup(root, "PrizePopup");
  menu->confirmationPopup = kit::AddQuestionPopup(root, "ConfirmationPopup");
  AddRegisterPopup(root, menu);
  AddNamePopup(root, menu);
}

// Stores nothing: the caller has to keep the pointer, since the menu tracks this popup only while
// it exists.
MessagePopup* BuildShowAdPopup(Node* parent) {
  // Lives until the returned popup has been built, so the whole of the building falls within the
  // scope.
  BuildScope scope;
  return kit::AddMessagePopup(
      parent, "ShowAdPopup",
      {.title = "MainMenu/Buttons/FreeGems", .ok = "Popup/Yes", .cancel = "Popup/No"});
}

}  // namespace sb
