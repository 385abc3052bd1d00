// From a loaded opponent to the first turn: the doors, the warlords, the coin and the mulligan.
#pragma once

#include <string>

#include "battle/battle_concern.h"

namespace sb {

class CoinFlip;
class EnemySkillsDisplay;
class Sprite;
class Text;

class BattleOpening : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  Sprite* battleBg = nullptr;
  CoinFlip* coin = nullptr;
  Node* mulliganButton = nullptr;
  Text* mulliganButtonText = nullptr;
  Text* mulliganText = nullptr;
  EnemySkillsDisplay* enemySkillsDisplay = nullptr;

  Handlers GetHandlers() override;

  Routine StartGameAnim();
  void FinishPrebattle();
  Routine FlipCoinPhase();
  // Both offers lie on the table, so that a choice can be marked on them.
  bool IsMulliganDealt() const { return mulliganDealt; }
  void ClickMulliganDone();
  // Stops wherever it is, and takes the mulligan off the screen.
  void Abort();

  // Settles who moves first, and with that the order of the warlords.
  void SeatWarlords(bool playerGoesFirst);
  void HideDoors();
  Routine StartBattlePhase();

 private:
  bool DecideWhoGoesFirst();
  Routine ShowHeroesPhase();
  Routine OpenDoors();
  Routine SpeakIntroductions();
  std::string OpeningText() const;
  void FillInitialPlayerHand(int numCards, bool playerTurn);
  Routine OfferMulligan();
  Routine DealOffers();
  Routine MulliganCountdown();
  Routine ExchangeMulligans();
  Routine FinishMulligan();

  bool mulliganDealt = false;
};

}  // namespace sb
