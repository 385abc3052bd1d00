// The end of a battle: the winner, the report to the back end, the last deaths and the result
// screen.
#pragma once

#include <memory>

#include "base/clock.h"
#include "battle/battle_concern.h"
#include "battle/battle_states.h"

namespace sb {

class PopupMenu;
struct OnlineRankedMatchResult;

class BattleEnding : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  PopupMenu* reconnectPopup = nullptr;  // Offers to send an unrecorded result again.
  Node* shareButton = nullptr;

  DateTime matchStartTime = Clock::LocalNow();
  BattleWinner battleWinner = BattleWinner::Player;
  BattleResult battleResult = BattleResult::Undefined;

  Handlers GetHandlers() override;

  void DeadHero(bool isPlayerY, BattleResult result);
  void ClickExitBattle();
  bool HasForfeited() const { return battleResult == BattleResult::Forfeit && HasLost(true); }
  // Once a frame on the result screen.
  void StepPostBattle();

 private:
  BattleWinner DecideWinner(bool playerFell) const;
  void ReportResult(bool resending);
  void OnResultRecorded(const OnlineRankedMatchResult* result);
  void OnResultRefused(const OnlineRankedMatchResult* result);
  void ResendMatchResult();
  void ShareScreenResult();
  void LeaveResultScreen();

  Routine BattleFinished(int startingPlayerXP);
  void DestroyHiddenCards();
  Routine DestroyArmy(bool isPlayer);
  Routine ShowResult(int startingPlayerXP);
  Routine CloseDoors(int startingPlayerXP);
  void ShowRating();
  void PlanAdvert();
  bool HasLost(bool isPlayer) const;

  float matchDurationMin = 0;
  bool finishedSavingMatchResultFlag = false;
  bool awaitingAnswer = false;
  bool ratingStepPassed = false;  // A rating that comes after this is shown when it comes.
  std::shared_ptr<const OnlineRankedMatchResult> rankedMatchResult;
};

}  // namespace sb
