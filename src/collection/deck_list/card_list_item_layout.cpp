/*
 * Builds the nodes of a card row and stacks such rows in a scroll view. Positions are measured
 * from the row's centre, so one builder serves both list rows and the wider or narrower tiles. A
 * built row is blank until SetupCard fills it, and it reacts to the pointer only once it has a
 * holder, which FillCardList sets and the tiles go without.
 */
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/deck_list/card_list_item_script.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kRowHeight = 0.6f;
constexpr float kFirstRowHeight = -0.4f;
constexpr float kBesideTheScrollbar = -0.05f;
// The art stands at the right-hand end, fading in from its left edge.
constexpr float kArtWidth = 1.0f;
constexpr float kArtInset = 0.04f;
constexpr float kCopiesWidth = 0.44f;
// A long name runs on over the art, and stops short of the count with clear space between them,
// wider than the dark rims of the letters and of the count's ring.
constexpr float kClearOfTheCopies = 0.12f;
// Without the count, as far as a little short of the row's frame.
constexpr float kClearOfTheEnd = 0.1f;

}  // namespace

CardListItemScript* BuildCardListItem(Node* parent, std::string name, float width) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, std::move(name));
  auto* row = root->Add<CardListItemScript>();
  const Vec2 size{width, kRowHeight};
  const float edge = width / 2;
  // As tall as the step between rows rather than the 0.6 plate, so neighbouring rows leave no dead
  // strip for the pointer.
  row->itemCollider = root->Add<Collider>(Vec2(width, kCardRowSeparation));

  row->bg = kit::AddPanel(root, "Plate", {.size = size, .kind = PanelKind::Plate});
  row->cardIcon = kit::AddPicture(root, "Art",
                                  {.at = {edge - kArtInset - kArtWidth / 2, 0},
                                   .size = {kArtWidth, kRowHeight - 0.08f},
                                   .fit = Fit::Cover});
  row->cardIcon->SetMask(Picture("album/row_mask"));
  row->bgLight =
      kit::AddPanel(root, "Light", {.size = size, .kind = PanelKind::Glow, .tint = theme::kGold});
  row->bgLight->SetOrder(1);
  row->bgLight->SetActive(false);

  row->manaIcon = kit::AddPicture(
      root, "Mana", {.at = {0.29f - edge, 0}, .size = Vec2(0.56f), .picture = "card/mana"});
  row->manaCostText = kit::AddLabel(row->manaIcon, "Cost",
                                    {.size = {0.4f, 0}, .role = Role::Number, .fontSize = 0.36f});
  const float nameLeft = 0.6f - edge;
  // The room left of the art. At the default width of 3.2 the edge is 1.6, the name starts at -1.0
  // and the art at 0.56, which gives 1.56.
  const float nameWidth = edge - kArtInset - kArtWidth - nameLeft;
  row->cardNameText = kit::AddLabel(root, "Name",
                                    {.at = {nameLeft, 0},
                                     .size = {nameWidth, 0},
                                     .role = Role::Label,
                                     .fontSize = 0.28f,
                                     .align = Align::Left});
  const float copiesAt = edge - kCopiesWidth / 2 + 0.02f;
  // SetupCard picks one of these two limits by the number of copies. At width 3.2 the count is
  // centred on 1.4, so a name gets 1.4 - 0.22 - 0.12 + 1.0 = 2.06 beside it, and 1.6 - 0.1 + 1.0 =
  // 2.5 without it.
  row->nameWidthWithCopies = copiesAt - kCopiesWidth / 2 - kClearOfTheCopies - nameLeft;
  row->nameWidthAlone = edge - kClearOfTheEnd - nameLeft;
  row->multipleCopiesBg = kit::AddPicture(
      root, "Copies",
      {.at = {copiesAt, 0}, .size = Vec2(kCopiesWidth), .picture = "ui/round_wood"});
  row->multipleCopiesText =
      kit::AddLabel(row->multipleCopiesBg, "Count",
                    {.role = Role::Number, .fontSize = 0.3f, .tint = theme::kGold});
  return row;
}

std::vector<CardListItemScript*> FillCardList(ScrollView* list,
                                              const std::vector<CardListItemData>& entries,
                                              CardListHolderBase* holder) {
  // Row pointers from an earlier fill are dead after this, so a caller must replace its own list
  // with the one returned.
  list->content->DestroyChildren();
  std::vector<CardListItemScript*> rows;
  for (const CardListItemData& entry : entries) {
    CardListItemScript* row = BuildCardListItem(list->content, entry.rawCard->uniqueId);
    // The new row is not yet in the vector, so its size is this row's index: the first stands at
    // -0.4, the second at -1.05.
    row->node->SetLocalPosition(
        {kBesideTheScrollbar, kFirstRowHeight - kCardRowSeparation * rows.size()});
    row->SetupCard(entry.rawCard, entry.numberOfCopies, entry.secondArmy,
                   GameContent::Get().cardSprites);
    row->cardListHolder = holder;
    rows.push_back(row);
  }
  // One step more than the rows take, as clear space below the last. Ten rows make 7.15, while the
  // last plate ends at 6.55.
  list->SetContentLength(kCardRowSeparation * (rows.size() + 1));
  return rows;
}

}  // namespace sb
