/*
 * Builds the league emblem with its rating, and the experience bar with its two gains. Both return
 * a component whose widgets are already connected.
 */
#include "menu/kit/kit.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"

namespace sb {

RankDisplay* BuildRankDisplay(Node* parent, std::string name, Vec2 at) {
  BuildScope scope;
  auto* rank = kit::AddGroup(parent, std::move(name), at)->Add<RankDisplay>();
  rank->rankIcon = kit::AddPicture(rank->node, "Emblem", {.size = {1.4f, 1.4f}});
  // The emblem reaches 0.7 to the right, so the rating starts 0.06 beyond it.
  rank->rankText = kit::AddLabel(rank->node, "Rating",
                                 {.at = {0.76f, 0},
                                  .size = {1.4f, 0},
                                  .role = Role::Number,
                                  .fontSize = 0.5f,
                                  .align = Align::Left});
  return rank;
}

LevelBar* BuildLevelBar(Node* parent, std::string name, Rect area) {
  BuildScope scope;
  kit::ProgressBar* trough = kit::AddProgressBar(
      parent, std::move(name), {.at = area.centre, .size = area.size, .tint = theme::kMana});
  // Copies the size and picture of the trough's own fill, so equal shares end at the same point on
  // all three.
  const auto addFill = [&](const char* fillName, Color tint) {
    Sprite* fill = kit::AddPicture(trough->node, fillName,
                                   {.size = trough->fill->Size(),
                                    .picture = trough->fill->GetPicture(),
                                    .fit = Fit::Stretch,
                                    .tint = tint});
    fill->SetBorder(Vec2(0.05f));
    return fill;
  };

  auto* bar = trough->node->Add<LevelBar>();
  // Later fills cover earlier ones, so the order here matters. With experience at 0.4 and gains to
  // 0.6 and 0.8, the first gain shows from 0.4 to 0.6 and the second from 0.6 to 0.8.
  bar->barUp2 = trough->fill;
  bar->barUp1 = addFill("Gain", theme::kGold);
  bar->barSprite = addFill("Experience", theme::kGood);
  bar->HideBarUps();
  return bar;
}

}  // namespace sb
