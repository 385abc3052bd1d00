/*
 * Lays out the popup as three columns, each with an icon, a heading and a list, and hands the
 * lists to LeaderboardsPopup, which fills them. The lists start empty and no request is made here.
 */
#include "menu/kit/kit.h"
#include "meta/leaderboards/leaderboard_list.h"
#include "meta/leaderboards/leaderboards_popup.h"

namespace sb {
namespace {

LeaderboardList* AddColumn(Node* panel, int index, const std::string& name, Icon icon) {
  const float x = kit::Spread(index, 3, 4.95f);
  kit::AddPicture(panel, name + "Icon",
                  {.at = {x - 1.95f, 2.85f}, .size = {0.6f, 0.6f}, .picture = icon});
  // The name does double duty: it names the nodes and ends the translation term, so "Friends"
  // reads MainMenu/Leaderboards/Friends. Renaming a column also changes the text that it looks up.
  kit::AddLabel(panel, name + "Heading",
                {.at = {x - 1.5f, 2.85f},
                 .size = {3.7f, 0},
                 .term = "MainMenu/Leaderboards/" + name,
                 .role = Role::Heading,
                 .align = Align::Left});
  return BuildLeaderboardList(panel, name, {{x, -0.58f}, {4.8f, 5.9f}});
}

}  // namespace

LeaderboardsPopup* BuildLeaderboardsPopup(Node* parent, const kit::Action& onClose) {
  BuildScope scope;
  auto* popup = kit::AddPopup<LeaderboardsPopup>(parent, "LeaderboardsPopup",
                                                 {.at = {0, -0.5f},
                                                  .size = {15.6f, 8},
                                                  .title = "MainMenu/Tournaments/Leaderboard",
                                                  .onClose = onClose});
  popup->globalContainer = AddColumn(popup->node, 0, "Global", Icon::Globe);
  popup->friendsContainer = AddColumn(popup->node, 1, "Friends", Icon::Friends);
  popup->topContainer = AddColumn(popup->node, 2, "Top", Icon::Crown);
  // One spinner serves all three lists, at the same height as their areas, since the popup tracks
  // the waiting lists together.
  popup->spinner = kit::AddSpinner(popup->node, "Spinner", {0, -0.58f});
  return popup;
}

}  // namespace sb
