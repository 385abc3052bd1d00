/*
 * Builds the popup for a finished quest and fills in its two changing texts, the description and
 * the reward. The layout is made once with both labels blank, so DisplayQuest has to run before
 * the popup is shown.
 */
#include "meta/quests/quest_completed.h"

#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/quests/quest.h"

namespace sb {

void QuestCompleted::DisplayQuest(const QuestProgress& quest) {
  // The quest must have a script, since both texts are read through it. The progress values are
  // not used here.
  questText->SetText(quest.questScript->GetLocalizedQuestDesc());
  rewardText->SetText(std::to_string(quest.questScript->rewardAmount));
}

PopupMenu* BuildFinishedQuestPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  PopupMenu* popup = kit::AddPopup(
      parent, "FinishedQuestPopup",
      {.size = {7.6f, 6.8f}, .title = "MainMenu/Titles/QuestComplete", .sound = PopupSound::prize});
  Node* panel = popup->node;
  auto* display = panel->Add<QuestCompleted>();
  Sprite* sheet = kit::AddPanel(
      panel, "Sheet", {.at = {0, 1.85f}, .size = {6.6f, 1.4f}, .kind = PanelKind::Parchment});
  display->questText =
      kit::AddLabel(sheet, "Quest", {.size = {6, 1.1f}, .role = Role::Ink, .fontSize = 0.4f});
  kit::AddHalo(panel, "Rays", {.at = {0, -0.2f}, .size = 3, .rays = true});
  kit::AddPicture(panel, "Gem", {.at = {0, -0.1f}, .size = {1.6f, 1.6f}, .picture = Icon::Gem});
  display->rewardText = kit::AddLabel(panel, "Reward", {.at = {0, -1.35f}, .role = Role::Figure});
  // The click goes by handler name to the menu rather than to this popup, so the menu does the
  // closing and the string must match its handler.
  kit::AddButton(panel, "Ok",
                 {.at = {0, -2.52f},
                  .term = "Popup/Ok",
                  .kind = ButtonKind::Primary,
                  .onClick = {menu, "ClickCloseDisplayQuestPopup"}});
  return popup;
}

}  // namespace sb
