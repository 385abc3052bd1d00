/*
 * Builds the popups of the cards menu and stores pointers to them in the CardsMenuManager.
 * AddPopups is the way in: it runs the two helpers for the larger popups and makes the two plain
 * ones itself. The popups decide nothing here, as a button is given the manager and the name of
 * one of its handlers. That name is a string, so renaming a handler in the manager means changing
 * it here too.
 */
#include "cards/content/game_content.h"
#include "collection/cards_menu/cards_menu_layout.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "menu/kit/kit.h"

namespace sb::cards_menu {
namespace {

// The name serves both as the node's name and as the tail of the translation key: rarity 2 gives
// "Rarity2" and "MenuDeck/Spares/Rarity2". The label that comes back has no text yet, so the
// caller has to keep it for the count to be filled in.
Text* AddSpareCount(Node* parent, Vec2 at, int rarity) {
  const std::string name = "Rarity" + std::to_string(rarity);
  Node* well = kit::AddPanel(parent, name, {.at = at, .size = {2, 1.9f}, .kind = PanelKind::Inset});
  kit::AddPicture(well, "Gem",
                  {.at = {0, 0.52f},
                   .size = Vec2(0.6f),
                   .picture = "card/rarity",
                   .tint = GameContent::Get().cardSprites.GetRarityColor(rarity)});
  kit::AddLabel(
      well, "Name",
      {.at = {0, -0.62f}, .size = {1.8f, 0}, .term = "MenuDeck/Spares/" + name, .fontSize = 0.3f});
  return kit::AddLabel(well, "Count", {.at = {0, -0.1f}, .role = Role::Number, .fontSize = 0.5f});
}

void AddSparePopup(Node* root, CardsMenuManager* manager) {
  manager->sellSparePopup = kit::AddPopup(root, "SparePopup",
                                          {.size = {9.8f, 6.2f},
                                           .title = "MenuDeck/Spares/Title",
                                           .onClose = {manager, "ClickCloseSparePopup"}});
  Node* popup = manager->sellSparePopup->node;
  kit::AddLabel(popup, "Hint",
                {.at = {0, 1.75f}, .size = {8.4f, 1}, .term = "MenuDeck/Spares/Hint"});
  // The size of the manager's container sets how many boxes there are, so it must have its full
  // size before this runs. Slot i belongs to rarity i + 1, as rarities count from 1.
  const int rarities = std::ssize(manager->spareRarityTexts);
  for (int i = 0; i < rarities; ++i) {
    manager->spareRarityTexts[i] =
        AddSpareCount(popup, {kit::Spread(i, rarities, 2.15f), 0}, i + 1);
  }
  manager->sellSpareGoldText = kit::AddCounter(
      popup, "Worth", {.at = {-1.9f, -1.9f}, .size = {2.8f, 0.8f}, .icon = Icon::Gold});
  kit::AddButton(popup, "SellAll",
                 {.at = {1.7f, -1.9f},
                  .size = {3.4f, 0.9f},
                  .term = "MenuDeck/Spares/SellAll",
                  .kind = ButtonKind::Primary,
                  .onClick = {manager, "ClickSellAllSpare"}});
}

// Unlike the spare popup, this one is given no onClose handler. The ways on that are set up here
// are its two buttons, which call the manager.
void AddCompleteDeckPopup(Node* root, CardsMenuManager* manager) {
  manager->completeDeckPopup = kit::AddPopup<CompleteDeckPopup>(
      root, "CompleteDeckPopup", {.size = {8.6f, 4.4f}, .title = "MenuDeck/Incomplete/Title"});
  Node* popup = manager->completeDeckPopup->node;
  kit::AddLabel(popup, "Text",
                {.at = {0, 0.45f},
                 .size = {7.4f, 1.6f},
                 .term = "MenuDeck/Incomplete/Text",
                 .fontSize = 0.4f});
  kit::AddButton(popup, "Discard",
                 {.at = {-1.9f, -1.2f},
                  .size = {3.5f, 0.9f},
                  .term = "MenuDeck/Incomplete/Discard",
                  .kind = ButtonKind::Danger,
                  .onClick = {manager, "ClickDiscardChanges"}});
  kit::AddButton(popup, "Continue",
                 {.at = {1.9f, -1.2f},
                  .size = {3.5f, 0.9f},
                  .term = "MenuDeck/Incomplete/Continue",
                  .kind = ButtonKind::Primary,
                  .onClick = {manager, "ClickContinueEditing"}});
}

}  // namespace

void AddPopups(Node* root, CardsMenuManager* manager) {
  AddSparePopup(root, manager);
  AddCompleteDeckPopup(root, manager);
  manager->cantDeleteDeckPopup =
      kit::AddConfirmationPopup(root, "CantDeletePopup", {.message = "MenuDeck/CantDelete"});
  manager->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
}

}  // namespace sb::cards_menu
