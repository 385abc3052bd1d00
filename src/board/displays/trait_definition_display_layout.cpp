/*
 * Builds the column of keyword boxes, each a plate with a name above its explanation. The column
 * and its boxes start switched off, and the display component switches on the boxes it needs. The
 * component also receives the places where the tutorial's boxes settle, local to the column.
 */
#include "board/displays/trait_definition_display.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr int kBoxes = 4;
constexpr Vec2 kBoxSize{3.6f, 1.28f};
// The centres lie at 1.78, 0.44, -0.9 and -2.24. A step of 1.34 between boxes 1.28 high leaves a
// gap of 0.06.
constexpr float kTopBoxY = 1.78f;
constexpr float kBoxStep = 1.34f;

TraitDescItem* AddBox(Node* column, int index) {
  const Vec2 place{0, kTopBoxY - kBoxStep * index};
  Sprite* plate = kit::AddPanel(column, "KeywordBox",
                                {.at = place, .size = kBoxSize, .kind = PanelKind::Plate});
  plate->SetActive(false);

  auto* box = plate->Add<TraitDescItem>();
  // Kept apart from the node's own position, which ShowItem changes while the box opens.
  box->targetPos = place;
  box->width = kBoxSize.x;
  const float width = kBoxSize.x - 0.24f;
  box->abilityName = kit::AddLabel(
      plate, "Name",
      {.at = {0, 0.41f}, .size = {width, 0}, .role = Role::Heading, .fontSize = 0.31f});
  box->abilityDesc = kit::AddLabel(plate, "Explanation",
                                   {.at = {0, -0.16f}, .size = {width, 0.84f}, .fontSize = 0.27f});
  return box;
}

}  // namespace

TraitDefinitionDisplay* BuildTraitDefinitionDisplay(Node* parent) {
  BuildScope scope;
  Node* column = parent->AddChild("KeywordBoxes");
  column->SetSortingLayer(SortingLayer::Interface);
  column->SetOrder(250);
  column->SetActive(false);

  auto* display = column->Add<TraitDefinitionDisplay>();
  // Slots are added from the top, and the tutorial uses the first three by index, so `kBoxes` must
  // not fall below three.
  for (int i = 0; i < kBoxes; ++i) display->abilitySlots.push_back(AddBox(column, i));
  // Beside the two bottom corners of the card.
  display->attackTextPos = {0, -1.7f};
  display->healthTextPos = {7.4f, -1.7f};
  return display;
}

}  // namespace sb
