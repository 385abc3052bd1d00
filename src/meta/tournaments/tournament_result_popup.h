// The prizes of a tournament, a season or a closed-deck run that has ended.
#pragma once

#include <functional>
#include <vector>

#include "menu/popups/popup_menu.h"
#include "protocol/records/rewards.h"

namespace sb {

class BasicCardScript;
class GameMenuManager;
class Sprite;
class Text;
struct CardSprites;

// One prize: a card's face, or else a picture.
class TournamentRewardElement : public Component {
 public:
  Sprite* rewardIcon = nullptr;
  BasicCardScript* individualCard = nullptr;
  Text* individualCardQuantity = nullptr;  // Of any kind of prize.

  void SetPrize(const EventPrizeData& prizeData, const CardSprites& cardSprites);
};

class TournamentResultPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;
  Text* tournamentTitle = nullptr;
  Text* rankLabel = nullptr;
  std::vector<TournamentRewardElement*> rewards;
  float rewardStep = 0;  // From the centre of one tile to the next.

  void Setup(const OnlineTournamentReward& tournamentReward, const CardSprites& cardSprites,
             std::function<void()> onCollected);

  void CollectTournamentReward();
  Handlers GetHandlers() override { return {SB_HANDLER(CollectTournamentReward)}; }

 private:
  OnlineTournamentReward shownReward;
  std::function<void()> onRewardCollected;
};

TournamentResultPopup* BuildTournamentResultPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
