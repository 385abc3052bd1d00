/*
 * Builds the rows for the list of all cards and for the current deck. BuildRow makes a toggle and
 * puts the item component on the toggle's own node, which is how the editor gets from a selected
 * toggle to its card. The builders then call Setup to fill in the texts and picture, and the
 * editor calls it again when the number of copies changes.
 */
#include "tools/deck_creation/deck_creation_items.h"

#include <fmt/core.h>

#include "cards/model/raw_card_script.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kRight = kDeckCreationRow.x / 2;

Text* AddFigure(Node* row, std::string name, float x, Color tint) {
  return kit::AddLabel(
      row, std::move(name),
      {.at = {x, 0}, .size = {0.4f, 0}, .role = Role::Number, .fontSize = 0.32f, .tint = tint});
}

template <class Item>
Item* BuildRow(Node* list, ToggleGroup* group, const RawCardScript* card, float nameWidth) {
  // The toggle is 0.04 lower than the 0.68 that the lists are arranged by, which leaves a gap
  // between rows.
  Node* row =
      kit::AddToggle(
          list, card->uniqueId,
          {.size = kDeckCreationRow - Vec2(0, 0.04f), .kind = ButtonKind::Row, .group = group})
          ->node;
  auto* item = row->Add<Item>();
  item->cardPortrait = kit::AddPicture(
      row, "Portrait", {.at = {0.42f - kRight, 0}, .size = {0.6f, 0.48f}, .fit = Fit::Cover});
  item->cardName = kit::AddLabel(
      row, "Name",
      {.at = {0.82f - kRight, 0}, .size = {nameWidth, 0}, .fontSize = 0.3f, .align = Align::Left});
  item->cardMana = AddFigure(row, "Mana", kRight - 1.2f, Color::Hex(0x7cc4ff));
  item->cardAttack = AddFigure(row, "Attack", kRight - 0.78f, theme::kGold);
  item->cardLife = AddFigure(row, "Life", kRight - 0.36f, Color::Hex(0xff8a7a));
  return item;
}

}  // namespace

void DeckCreationCardItem::Setup(const RawCardScript* shownCard) {
  // Kept as a pointer, so the card must outlive the row.
  card = shownCard;
  cardName->SetText(card->cardName);
  cardPortrait->SetPicture(card->cardSprite);
  cardMana->SetText(std::to_string(card->manaCost));
  cardAttack->SetText(std::to_string(card->attack));
  cardLife->SetText(std::to_string(card->maxHealth));
}

// Hides the base Setup rather than overriding it: a call through a DeckCreationCardItem pointer
// leaves the quantity as it was.
void DeckCreationDeckItem::Setup(const RawCardScript* shownCard, int numCards) {
  DeckCreationCardItem::Setup(shownCard);
  cardQuantity->SetText(fmt::format("x {0}", numCards));
}

DeckCreationCardItem* BuildCardItem(Node* list, ToggleGroup* group, const RawCardScript* card) {
  BuildScope scope;
  auto* item = BuildRow<DeckCreationCardItem>(list, group, card, 2.85f);
  item->Setup(card);
  return item;
}

DeckCreationDeckItem* BuildDeckItem(Node* list, ToggleGroup* group, const RawCardScript* card) {
  BuildScope scope;
  // The name is 0.6 narrower than in the card list, to make room for the quantity.
  auto* item = BuildRow<DeckCreationDeckItem>(list, group, card, 2.25f);
  item->cardQuantity = kit::AddLabel(
      item->node, "Quantity",
      {.at = {kRight - 1.72f, 0}, .size = {0.55f, 0}, .role = Role::Label, .fontSize = 0.3f});
  // Comes after the label is made, because Setup writes to cardQuantity.
  item->Setup(card, 1);
  return item;
}

}  // namespace sb
