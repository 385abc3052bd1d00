/*
 * Builds the nodes of a leaderboard and of its rows, and fills in the pointers that
 * LeaderboardList and LeaderboardUIElement work through. The list is built once with its notice
 * hidden. Rows are built later, on demand, from the rowStep that is set here, which serves both as
 * the size of a row and as the distance from one to the next.
 */
#include "menu/kit/kit.h"
#include "meta/leaderboards/leaderboard_list.h"

namespace sb {

LeaderboardList* BuildLeaderboardList(Node* parent, std::string name, Rect area) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, std::move(name), (area.Min() + area.Max()) / 2.0f);
  auto* list = root->Add<LeaderboardList>();
  list->container = kit::AddList(root, "List", {.size = area.size});
  // An area 4.8 wide gives rows 4.3 wide.
  list->rowStep = {area.size.x - 0.5f, 0.84f};
  list->notice =
      kit::AddLabel(root, "Notice", {.size = {area.size.x - 0.8f, 2}, .tint = theme::kMuted});
  list->notice->SetActive(false);
  return list;
}

LeaderboardUIElement* BuildLeaderboardRow(Node* parent, Vec2 size) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "Entry");
  auto* row = root->Add<LeaderboardUIElement>();
  // The plate is a little lower than the step, 0.77 against 0.84, which leaves a gap between
  // neighbouring rows.
  const Vec2 plate = size - Vec2(0, 0.07f);
  kit::AddPanel(root, "Plate", {.size = plate, .kind = PanelKind::Plate});
  Sprite* highlight = kit::AddPicture(
      root, "Player", {.size = plate, .picture = "ui/row_selected", .fit = Fit::Stretch});
  highlight->SetBorder(Vec2(0.22f));
  row->playerImage = highlight;

  // Positions in the row count from its middle, so the left border is at -edge. In a row 4.3 wide,
  // edge is 2.15 and the score takes 1.118, which leaves 2.032 for the name. A change to the
  // score's share therefore also resizes the name.
  const float edge = size.x / 2;
  const float scoreWidth = 0.26f * size.x;
  row->positionLabel = kit::AddLabel(root, "Position",
                                     {.at = {0.45f - edge, 0},
                                      .size = {0.7f, 0},
                                      .role = Role::Number,
                                      .fontSize = 0.32f,
                                      .tint = theme::kGold});
  row->userLabel = kit::AddLabel(root, "Name",
                                 {.at = {0.9f - edge, 0},
                                  .size = {size.x - scoreWidth - 1.15f, 0},
                                  .role = Role::Label,
                                  .fontSize = 0.32f,
                                  .align = Align::Left});
  row->rankLabel = kit::AddLabel(root, "Score",
                                 {.at = {edge - 0.18f, 0},
                                  .size = {scoreWidth, plate.y - 0.1f},
                                  .role = Role::Number,
                                  .fontSize = 0.32f,
                                  .align = Align::Right});
  return row;
}

}  // namespace sb
