/*
 * Builds the cemetery's side bar column and the larger entry views it opens over the board. The
 * column goes under the side bar and is clipped to the log's height, while the shade and the three
 * entry views go under the other parent, so they are not cut by that clip. Nodes that show an
 * entry start hidden, and the objects made here only hand their pointers to the CemeteryManager.
 */
#include "battle/battle_manager.h"
#include "board/board_geometry.h"
#include "board/cemetery_group.h"
#include "board/cemetery_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr int kSliders = 5;
// Five steps fill the log's height exactly, so a slider moved one step past either end lies
// outside the column's clip.
constexpr float kSliderStep = geometry::kLogHeight / kSliders;
constexpr Vec2 kSliderSize{0.94f, 0.94f};

// The well belongs to the column and not to the slider's node, so it stays in place when the
// slider moves. The index travels with the click and must equal the slider's position in
// cemeteryCardImages.
CemeterySlider AddSlider(CemeteryManager* cemetery, Node* column, int index) {
  CemeterySlider slider{.homeY = -kit::Spread(index, kSliders, kSliderStep)};
  const Vec2 home{0, slider.homeY};
  kit::AddPanel(column, "Well", {.at = home, .size = kSliderSize * 0.92f, .kind = PanelKind::Inset})
      ->SetAlpha(0.45f);

  slider.node =
      kit::AddHitArea(column, fmt::format("LogEntry{}", index), {.size = Vec2(kSliderStep)},
                      {cemetery, "ClickCemeterySlider", index})
          ->node;
  slider.node->SetLocalPosition(home);
  slider.node->SetOrder(1);
  slider.node->SetActive(false);
  slider.cemeteryCardImage =
      kit::AddPicture(slider.node, "Picture", {.size = kSliderSize * 0.84f, .fit = Fit::Cover});
  slider.cemeterySliderFrame = kit::AddPicture(slider.node, "Frame", {.size = kSliderSize});
  return slider;
}

// Needs cemeteryGroup and manager to be set on the cemetery already, since both are dereferenced
// here.
CemeteryGroup* AddEntryView(CemeteryManager* cemetery, const char* name, float y, float scale) {
  auto* group = kit::AddGroup(cemetery->cemeteryGroup, name, {0, y})->Add<CemeteryGroup>();
  group->node->SetScale(scale);
  // Holds the address of the manager's sprites, so the manager must outlive the view.
  group->cardSprites = &cemetery->manager->cardSprites;
  group->actionImage =
      kit::AddPicture(group->node, "Action", {.at = {3.25f, 0}, .size = {2.2f, 2.2f}});
  group->cards = kit::AddGroup(group->node, "Cards");
  group->SetActive(false);
  return group;
}

}  // namespace

CemeteryCard* BuildCemeteryCard(Node* parent) {
  BuildScope scope;
  auto* card = AddCardFace<CemeteryCard>(parent, "LogCard");
  card->damageMark = kit::AddPicture(
      card->node, "Damage",
      {.at = {0.45f, 0.85f}, .size = {1.6f, 1.6f}, .picture = "board/damage_burst"});
  card->damageMark->SetOrder(30);
  // A child of the mark, so hiding the mark hides the number with it.
  card->damageText = kit::AddLabel(card->damageMark, "Amount",
                                   {.size = {0.95f, 0}, .role = Role::Number, .fontSize = 0.75f});
  return card;
}

CemeteryManager* BuildCemetery(Node* parent, Node* sideBar, BattleManager* manager) {
  BuildScope scope;
  auto* cemetery = kit::AddGroup(sideBar, "Cemetery", geometry::kLog)->Add<CemeteryManager>();
  cemetery->manager = manager;
  // The oldest entry slides out at the bottom and the newest in at the top, neither over a deck.
  Node* column = kit::AddGroup(cemetery->node, "Column");
  column->SetClip(Rect{.size = {2 * kSliderStep, geometry::kLogHeight}});
  for (int i = 0; i < kSliders; ++i)
    cemetery->cemeteryCardImages.push_back(AddSlider(cemetery, column, i));

  cemetery->cemeteryShade =
      kit::AddShade(parent, "LogShade", {.alpha = 0.8f, .blocksInput = false});
  cemetery->cemeteryGroup = kit::AddGroup(parent, "LogEntries", {-5.5f, 0});
  cemetery->cemeteryGroup->SetObjectLayer(kAboveShadeLayer);
  cemetery->upperCemetery = AddEntryView(cemetery, "Newer", 3, 0.48f);
  cemetery->lowerCemetery = AddEntryView(cemetery, "Older", -3, 0.48f);
  cemetery->centralCemetery = AddEntryView(cemetery, "Pressed", 0, 0.95f);
  return cemetery;
}

}  // namespace sb
