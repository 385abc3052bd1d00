#include "battle/online/reconnection.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/online/online_battle.h"
#include "board/clock_manager.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/scenario_variables.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/popups/popup_menu.h"
#include "online/battle_comms_manager.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"
#include "player/restart.h"

namespace sb {
namespace {

constexpr float kPopupOpenTime = 0.1f;
constexpr float kPopupCloseTime = 0.2f;

constexpr int kSecondsLostPerDrop = 5;
// The side that waits allows this much more, so that the side that dropped gives up first.
constexpr int kWaitersGrace = 5;
constexpr int kSecondsBetweenAttempts = 4;

constexpr float kReceiptSeconds = 15;  // Longer than it takes to notice a dead connection.
constexpr float kReceiptPollSeconds = 0.1f;

constexpr int kResendRequests = 11;
constexpr float kMoveRequestInterval = 2;
constexpr float kMulliganRequestInterval = 3;

int SecondsToReconnect(const VarsGlobal& vars, int earlierDrops) {
  return std::max(GameStaticData::minSecsToReconnect,
                  vars.maxSecToReconnect - kSecondsLostPerDrop * earlierDrops - kWaitersGrace);
}

}  // namespace

void Reconnection::DisconnectedDuringBattle(bool isPlayer) {
  if (manager->IsOver()) return;
  if (manager->IsBattleNotBegun())
    return manager->online->CancelMatchResult("A connection was lost before the match began",
                                              false);

  // What the pointer holds would otherwise drop wherever the pointer is when the match goes on.
  if (manager->GetUnderlyingUIState() != UIstateOptions::choosingUnitTarget)
    manager->gesture->Cancel();
  manager->SuspendInput();
  manager->inspector->HideEnlargedCard();
  manager->hud->ClosePopups(kPopupOpenTime);
  if (!isPlayer) manager->clockManager->PauseClock();

  disconnectText->SetText(isPlayer ? Translate("Battle/HUD/LostConnectionMsg") + "\n" +
                                         Translate("Battle/HUD/PleaseWaitConnection")
                                   : Translate("Battle/HUD/WaitOpponentConnectionMsg"));
  disconnectPopup->Start(disconnectPopup->OpenPopup(kPopupOpenTime));
  countdown.Stop();
  countdown = Start(isPlayer ? AttemptReconnect() : ForfeitDisconnectedEnemy());
}

// Every fourth second asks for the room again, nought too, as the count is shown.
Routine Reconnection::AttemptReconnect() {
  int left = SecondsToReconnect(manager->globalVars, playerDisconnects++);
  ShowSecondsLeft(left);
  while (left > 0) {
    co_await RealSeconds(1);
    ShowSecondsLeft(--left);
    if (left % kSecondsBetweenAttempts == 0) manager->battleNetworkManager->TryReconnecting(false);
  }
  LoseByDisconnection(true);
}

Routine Reconnection::ForfeitDisconnectedEnemy() {
  const int seconds = SecondsToReconnect(manager->globalVars, enemyDisconnects++) + kWaitersGrace;
  for (int left = seconds; left > 0; --left) {
    ShowSecondsLeft(left);
    co_await RealSeconds(1);
  }
  LoseByDisconnection(false);
}

// The room goes at once. A latecomer who found us in it would wait for us in turn, and win too.
void Reconnection::LoseByDisconnection(bool isPlayer) {
  manager->battleNetworkManager->AbandonRoom();
  manager->DeadHero(isPlayer, BattleResult::Disconnect);
}

void Reconnection::ShowSecondsLeft(int seconds) {
  disconnectTimerText->SetText(fmt::format("0 : {:02}", seconds));
}

void Reconnection::SuccessfulReconnection() {
  if (!manager->IsOver()) {
    countdown.Stop();
    manager->ResumeInput();
    manager->clockManager->UnpauseClock();
    disconnectPopup->Start(disconnectPopup->ClosePopup(kPopupCloseTime));
  }
  if (!manager->IsNetworkedGame()) return;

  // Either side may have sent into the void, whatever stage this one is in.
  if (manager->ending->HasForfeited()) manager->commsManager->SendForfeit();
  if (manager->commsManager->MayRepeatMulligan()) manager->online->ResendMulligan();
  manager->commsManager->ResendLostActions();
}

void Reconnection::ReceiveEnemyForfeit() { manager->DeadHero(false, BattleResult::Forfeit); }

bool Reconnection::HoldsBackVictory(bool fallenSide) {
  if (manager->commsManager->AreAllMovesKnown() || std::exchange(hasAwaitedReceipt, true))
    return false;
  manager->duringBattleFlag = manager->allowPlayerActionsFlag = false;
  manager->turns->StopAllRoutines();
  manager->clockManager->StopClock();
  manager->gesture->Cancel();
  Start(AwaitReceipt(fallenSide));
  return true;
}

// An opponent who is there and keeps silent does not escape by that.
Routine Reconnection::AwaitReceipt(bool fallenSide) {
  for (float waited = 0; waited < kReceiptSeconds && !manager->commsManager->AreAllMovesKnown();) {
    co_await RealSeconds(kReceiptPollSeconds);
    waited = countdown.IsRunning() ? 0 : waited + kReceiptPollSeconds;
  }
  manager->DeadHero(fallenSide, BattleResult::BattleVictory);
}

Routine Reconnection::InBattleFallbackCountdown() {
  co_await WaitWhileConnected(2 * manager->scenarioVariables().clockTimeLimit);
  for (int attempt = 1; attempt <= kResendRequests; ++attempt) {
    manager->commsManager->ResendLostActions();
    co_await WaitWhileConnected(kMoveRequestInterval);
  }
  manager->online->CancelMatchResult("The opponent's turn does not end", false);
}

Routine Reconnection::MulliganFallbackCountdown() {
  OnlineBattle& online = *manager->online;
  co_await WaitWhileConnected(2 * manager->globalVars.mulliganTimeLimit);
  for (int attempt = 1; !online.IsMulliganExchanged(); ++attempt) {
    if (attempt > kResendRequests)
      co_return online.CancelMatchResult("The mulligans were not exchanged", false);
    manager->commsManager->RequestMulliganResend(attempt);
    online.ResendMulligan();
    co_await WaitWhileConnected(kMulliganRequestInterval);
  }
}

// In the battle's own time, like the turns it waits for. The time spent reconnecting does not
// count: no request could get through, and the reconnection has its own end.
Routine Reconnection::WaitWhileConnected(float seconds) {
  for (double end = Time::Now() + seconds; Time::Now() < end;) {
    const double before = Time::Now();
    co_await NextFrame();
    if (countdown.IsRunning()) end += Time::Now() - before;
  }
}

void Reconnection::OnPaused() {
  if (manager->playerData) manager->playerData->pauseTime = Clock::LocalNow();
}

void Reconnection::OnResumed() {
  if (!manager->playerData || !HasBeenAwayTooLong(*manager->playerData)) return;
  manager->HaltMatch();
  manager->ending->StopAllRoutines();
  RestartFromIntro(*manager->playerData);
}

}  // namespace sb
