/*
 * Builds the turn sign as a banner and an arrow on two cords, all under a root placed near the top
 * of the screen. YourTurnScript rotates that root, so the whole sign swings about this high point.
 * It starts switched off.
 */
#include "board/displays/your_turn_script.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr float kArrowY = 1.5f;
constexpr float kCordX = 3.05f;

}  // namespace

YourTurnScript* BuildYourTurnSign(Node* parent, BattleManager* manager) {
  BuildScope scope;
  const Vec2 pivot = kit::Top(0, -0.6f);
  Node* root = kit::AddGroup(parent, "YourTurn", pivot);
  root->SetSortingLayer(SortingLayer::Interface);
  root->SetOrder(100);
  root->SetActive(false);

  // Makes up for the height of the pivot, so the arrow rests at `kArrowY`. With a pivot at 4.4 the
  // hanger would lie at -2.9, and the cords would be 4.9 long, ending 2 above the pivot.
  Node* hanger = kit::AddGroup(root, "Hanger", {0, kArrowY - pivot.y});
  const float cordLength = pivot.y - kArrowY + 2;
  for (const float x : {-kCordX, kCordX}) {
    kit::AddPicture(hanger, "Cord",
                    {.at = {x, cordLength / 2},
                     .size = {0.07f, cordLength},
                     .picture = "board/sign_cord",
                     .fit = Fit::Stretch});
  }
  kit::AddPicture(hanger, "Arrow", {.size = {8.4f, 0.8f}, .picture = "board/sign_arrow"});

  auto* sign = root->Add<YourTurnScript>();
  sign->manager = manager;
  // No picture is given here: UpdateImage sets it from `poses` before the sign is switched on.
  sign->signImage = kit::AddPicture(hanger, "Banner", {.at = {0, -1.4f}, .size = {6.6f, 3.2f}});
  sign->words = kit::AddLabel(
      sign->signImage, "Words",
      {.size = {4.6f, 0}, .term = "Battle/HUD/YourTurn", .role = Role::Title, .fontSize = 0.95f});
  // UpdateImage picks a pose by the number of its status, so this order must match SignStatus. The
  // place and scale of the words go with each picture.
  sign->poses = {{
      {Picture("board/sign_fullback"), {0, 0.45f}, {0.95f, 0.83f}},
      {Picture("board/sign_back"), {0, 0.33f}, {0.97f, 0.94f}},
      {Picture("board/sign_central"), {0, 0.26f}, {1, 1}},
      {Picture("board/sign_front"), {0, 0.27f}, {1.03f, 0.99f}},
      {Picture("board/sign_fullfront"), {0, 0.35f}, {1.05f, 0.93f}},
  }};
  return sign;
}

}  // namespace sb
