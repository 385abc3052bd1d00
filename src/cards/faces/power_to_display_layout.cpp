// The numbers match content/art/card/power_panel.svg and power_panel_tall.svg, whose sheet is 0.6
// taller.
#include "cards/faces/power_to_display.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {
namespace {

// Places are relative to the panel's node, so they hold wherever the panel itself is put.
constexpr Vec2 kPicturePlace{-1.72f, 0};
constexpr Vec2 kCostPlace{-2.28f, 0.58f};
constexpr float kTextX = 0.8f;

// Hands the part back, so that making, placing and storing it fit in one statement.
template <class Part>
Part* Place(Part* part, Vec2 place, int order) {
  part->SetLocalPosition(place);
  part->SetOrder(order);
  return part;
}

}  // namespace

void PowerToDisplay::BuildPanel(bool tall) {
  const float extra = tall ? kTallPowerPanelExtra : 0;
  cardFrame = Place(
      node->AddChild<Sprite>("Frame", Picture(tall ? "card/power_panel_tall" : "card/power_panel")),
      {}, 1);
  powerImage = Place(node->AddChild<Sprite>("Picture"), kPicturePlace, 2);
  // The size and the mask are set here, before there is a picture, so one set later needs only its
  // image.
  powerImage->SetSize({1.36f, 1.36f}, Fit::Cover);
  powerImage->SetMask(Picture("card/round_mask"));

  manaIcon = Place(node->AddChild<Sprite>("ManaIcon", Picture("card/mana")), kCostPlace, 3);
  manaIcon->SetScale(0.8f);
  // The figure shares the crystal's place, and its higher order draws it on top.
  costText = Place(node->AddChild<Text>("Cost", TextStyle("card_figure"), 0.43f), kCostPlace, 4);

  // Half of the extra height lifts the name, from 0.57 to 0.87 on a tall panel.
  nameText = Place(node->AddChild<Text>("Name", TextStyle("card_name"), 0.3f),
                   {kTextX, 0.57f + extra / 2}, 4);
  nameText->SetMaxWidth(3.1f);
  descText = Place(node->AddChild<Text>("Description", TextStyle("card_rules"), 0.26f),
                   {kTextX, -0.21f}, 4);
  // The whole extra goes to the text box, which grows from 0.96 to 1.56.
  descText->SetBox({3.04f, 0.96f + extra});
}

}  // namespace sb
