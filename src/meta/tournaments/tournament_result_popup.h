// The prizes of a tournament, a season or a closed-deck run that has ended.
#pragma once

#include <functional>

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;
struct CardSprites;
struct OnlineTournamentReward;

class TournamentResultPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;

  void Setup(const OnlineTournamentReward& tournamentReward, const CardSprites& cardSprites,
             std::function<void()> onRewardCollected);
};

TournamentResultPopup* BuildTournamentResultPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
