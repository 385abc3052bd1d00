/*
 * Builds the popup for tournament prizes: title, rank line, an inset panel with a fixed row of
 * tiles, and the Collect button. It fills the pointers that the popup's Setup and SetPrize write
 * through, so it has to run before them. Tiles are created once here; Setup later shows, hides and
 * places them.
 */
#include "cards/faces/basic_card_script.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/tournaments/tournament_result_popup.h"

namespace sb {
namespace {

constexpr int kTiles = 4;

// The tile holds both a picture and a card face in the same spot, and SetPrize turns one of them
// on. The index counts from 0, so tile 0 is named Prize1.
TournamentRewardElement* AddRewardTile(Node* row, int index) {
  Node* root = kit::AddGroup(row, fmt::format("Prize{}", index + 1));
  auto* tile = root->Add<TournamentRewardElement>();
  kit::AddHalo(root, "Rays", {.size = 3.1f, .rays = true});
  tile->rewardIcon = kit::AddPicture(root, "Icon", {.at = {0, 0.1f}, .size = {2, 2.2f}});
  tile->individualCard = AddCardFace(root, "Card");
  tile->individualCard->node->SetScale(0.84f);
  tile->individualCardQuantity =
      kit::AddLabel(root, "Quantity", {.at = {0, -1.3f}, .role = Role::Figure, .fontSize = 0.6f});
  tile->individualCardQuantity->SetOrder(50);  // Above the parts of the card.
  return tile;
}

}  // namespace

TournamentResultPopup* BuildTournamentResultPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup =
      kit::AddPopup<TournamentResultPopup>(parent, "TournamentResultPopup",
                                           {.size = {11.6f, 7.2f},
                                            .titled = true,
                                            .sound = PopupSound::prize,
                                            .onClose = {menu, "ClickCloseTournamentResultPopup"}});
  Node* panel = popup->node;
  popup->manager = menu;
  // The frame makes the title label; the popup keeps a pointer to it for Setup.
  popup->tournamentTitle = panel->Get<kit::PopupFrame>()->title;
  popup->rankLabel = kit::AddLabel(
      panel, "Rank", {.at = {0, 2.35f}, .size = {10, 0}, .role = Role::Title, .fontSize = 0.58f});

  Sprite* well = kit::AddPanel(
      panel, "Prizes", {.at = {0, -0.05f}, .size = {10.6f, 3.7f}, .kind = PanelKind::Inset});
  // Four tiles put the outer centres 3 x 2.55 = 7.65 apart; with icons 2 wide that is 9.65, within
  // the panel's 10.6. A fifth would need 12.2.
  popup->rewardStep = 2.55f;
  for (int i = 0; i < kTiles; ++i) popup->rewards.push_back(AddRewardTile(well, i));

  // Goes to the popup itself, so the name has to match the handler in GetHandlers.
  kit::AddButton(panel, "Collect",
                 {.at = {0, -2.68f},
                  .size = {3.6f, 0.95f},
                  .term = "MainMenu/Quests/Collect",
                  .kind = ButtonKind::Primary,
                  .onClick = {popup, "CollectTournamentReward"}});
  return popup;
}

}  // namespace sb
