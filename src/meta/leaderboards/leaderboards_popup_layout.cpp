#include "menu/kit/kit.h"
#include "meta/leaderboards/leaderboards_popup.h"

namespace sb {

LeaderboardsPopup* BuildLeaderboardsPopup(Node* parent, const kit::Action& onClose) {
  BuildScope scope;
  return kit::AddPopup<LeaderboardsPopup>(parent, "LeaderboardsPopup",
                                          {.at = {0, -0.5f},
                                           .size = {15.6f, 8},
                                           .title = "MainMenu/Tournaments/Leaderboard",
                                           .onClose = onClose});
}

}  // namespace sb
