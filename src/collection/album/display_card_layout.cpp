/*
 * Builds the enlarged card once, with the keywords to its left and the panel for lore and trading
 * to its right. The parts are stored in the DisplayCard, which later fills them in, while clicks
 * go straight to the manager by handler name. The card is left switched off, and the manager moves
 * and scales it from the clicked slot to the position and size stored here.
 */
#include "board/displays/trait_definition_display.h"
#include "collection/album/display_card.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kCardScale = 1.8f;

void AddTradeButtons(DisplayCard* card, Node* panel, CardsMenuManager* manager) {
  card->priceButtonsBox = kit::AddGroup(panel, "Trade", {0, -1.95f});
  // The name makes the node, the caption's term and the handler: "Sell" leads to MenuDeck/HUD/Sell
  // and to ClickSellCard. Renaming a handler in the manager therefore means changing the name
  // here.
  const auto addButton = [&](const std::string& name, float x, ButtonKind kind) {
    kit::AddLabel(card->priceButtonsBox, name + "Caption",
                  {.at = {x, 0.75f}, .size = {2, 0}, .term = "MenuDeck/HUD/" + name});
    return kit::AddButton<ClickButtonNavigationSwitchable>(
        card->priceButtonsBox, name,
        {.at = {x, 0},
         .size = {2.1f, 0.9f},
         .text = "0",
         .icon = Icon::Gold,
         .kind = kind,
         .onClick = {manager, "Click" + name + "Card"}});
  };
  card->sellButton = addButton("Sell", -1.13f, ButtonKind::Danger);
  card->buyButton = addButton("Buy", 1.13f, ButtonKind::Primary);
  // The price is the button's own text, so ShowOffers replaces the "0" that the button is built
  // with.
  card->sellPriceText = card->sellButton->buttonText;
  card->buyPriceText = card->buyButton->buttonText;
}

void AddInfoPanel(DisplayCard* card, Node* parent, CardsMenuManager* manager) {
  // Being 5.2 wide around 5.55, it spans 2.95 to 8.15 from the card's centre, measured at the
  // final size.
  Node* panel =
      kit::AddPanel(parent, "Info", {.at = {5.55f, 0}, .size = {5.2f, 6}, .blocksInput = true});
  Node* lore = kit::AddPanel(
      panel, "Lore", {.at = {0, 1.35f}, .size = {4.4f, 2.4f}, .kind = PanelKind::Parchment});
  card->flavorText = kit::AddLabel(lore, "Flavour", {.size = {3.9f, 2}, .role = Role::Ink});
  card->ownedText =
      kit::AddLabel(panel, "Owned", {.at = {0, -0.3f}, .size = {4.2f, 0}, .role = Role::Heading});
  kit::AddDivider(panel, {0, -0.75f}, 4);
  // It takes up the same part of the panel as the trade buttons. ShowOffers shows one and hides
  // the other, so they do not overlap.
  card->priceInfoText = kit::AddLabel(panel, "NoTrade", {.at = {0, -1.7f}, .size = {4.2f, 1.5f}});
  AddTradeButtons(card, panel, manager);
  kit::AddButton(panel, "Close",
                 {.at = {2.45f, 2.85f},
                  .kind = ButtonKind::Close,
                  .onClick = {manager, "ClickCloseBigDisplay"}});
}

}  // namespace

DisplayCard* BuildDisplayCard(Node* parent, CardsMenuManager* manager) {
  BuildScope scope;
  Node* stand = kit::AddGroup(parent, "DetailStand");
  stand->SetObjectLayer(kAboveShadeLayer);
  auto* card = AddCardFace<DisplayCard>(stand, "Detail");
  manager->bigDisplayCardPos = {0, -0.3f};
  manager->bigDisplayCardSize = kCardScale;
  card->buyMinionAnim = Effect("album/craft_minion");
  card->buySpellAnim = Effect("album/craft_spell");
  card->sellMinionAnim = card->sellSpellAnim = Effect("album/sell");

  // These grow with the card, and end at their own size.
  Node* sides = kit::AddGroup(card->node, "Sides");
  // The card ends at 1.8 and this group at 1 / 1.8 of that, so the product is 1. Both must use the
  // same constant.
  sides->SetScale(1 / kCardScale);
  card->cardToDisplayAbilities = BuildTraitDefinitionDisplay(sides);
  card->cardToDisplayAbilities->node->SetLocalPosition({-5.2f, 0.4f});
  card->cardToDisplayAbilities->node->SetScale(1.2f);
  card->cardToDisplayAbilities->SetActive(true);
  AddInfoPanel(card, sides, manager);
  card->SetActive(false);
  return card;
}

}  // namespace sb
