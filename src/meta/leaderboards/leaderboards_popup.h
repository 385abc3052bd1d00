// The boards of one statistic: around the player, among friends, and from the top.
#pragma once

#include <functional>
#include <string>

#include "menu/popups/popup_menu.h"

namespace sb {

namespace kit {
struct Action;
}

class LeaderboardsPopup : public PopupMenu {
 public:
  using FormatScore = std::function<std::string(int score)>;

  // Both are set before it is opened.
  std::string leaderbordStatNameValue = "Rating";
  FormatScore formatScoreDelegate;  // Without one a score is shown as a number.
};

LeaderboardsPopup* BuildLeaderboardsPopup(Node* parent, const kit::Action& onClose);

}  // namespace sb
