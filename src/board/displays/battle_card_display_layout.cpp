/*
 * Builds the enlarged card with its disenchanted band and a fixed set of effect rows under it. The
 * card starts hidden, and DisplayCardEffects later switches the band and each row on or off.
 */
#include "board/displays/battle_card_display.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kCardScale = 1.25f;
constexpr int kEffectRows = 5;
constexpr Vec2 kRowSize{3.5f, 0.68f};

CardEffectItem* AddEffectRow(Node* list, int index) {
  // Rows run downwards without gaps: index 2 stands at -1.36. DisplayCardEffects fills them from
  // index 0, so the empty ones are at the bottom.
  Sprite* plate = kit::AddPanel(
      list, "Effect", {.at = {0, -kRowSize.y * index}, .size = kRowSize, .kind = PanelKind::Plate});
  auto* row = plate->Add<CardEffectItem>();
  // Leaves 0.125 free at either end of the plate.
  const Vec2 line{kRowSize.x - 0.25f, 0};
  row->enchanterText = kit::AddLabel(
      plate, "Source", {.at = {0, 0.14f}, .size = line, .role = Role::Heading, .fontSize = 0.26f});
  row->effectText =
      kit::AddLabel(plate, "Change", {.at = {0, -0.13f}, .size = line, .fontSize = 0.26f});
  return row;
}

// Pasted across the rules, which no longer hold.
Node* AddDisenchantedMark(Node* card) {
  Sprite* band = kit::AddPanel(
      card, "Disenchanted", {.at = {0, -0.95f}, .size = {2.5f, 0.52f}, .kind = PanelKind::Plate});
  band->SetRotation(10);
  band->SetOrder(30);
  // A child of the band, so it shares its tilt and is shown and hidden with it.
  kit::AddLabel(band, "Text",
                {.size = {2.2f, 0},
                 .term = "Battle/HUD/Disenchanted",
                 .role = Role::Label,
                 .fontSize = 0.3f,
                 .tint = theme::kBad});
  return band;
}

}  // namespace

BattleCardDisplay* BuildBattleCardDisplay(Node* parent) {
  BuildScope scope;
  auto* display = AddCardFace<BattleCardDisplay>(parent, "EnlargedCard");
  Node* card = display->node;
  card->SetScale(kCardScale);
  card->SetSortingLayer(SortingLayer::Interface);
  card->SetOrder(200);
  card->SetActive(false);
  kit::AddPanel(card, "Shadow", {.size = kCardSize, .kind = PanelKind::Glow, .tint = kBlack});
  display->disenchantedText = AddDisenchantedMark(card);

  Node* list = kit::AddGroup(card, "Effects", {0, -2.36f});
  // Undoes the card's enlargement, 1.25 times 0.8 being 1, so rows keep their own size. The list's
  // offset is still enlarged, from 2.36 to 2.95.
  list->SetScale(1 / kCardScale);
  for (int i = 0; i < kEffectRows; ++i) display->cardEffectSlots.push_back(AddEffectRow(list, i));
  return display;
}

}  // namespace sb
