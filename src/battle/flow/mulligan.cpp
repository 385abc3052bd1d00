// The part of the opening in which both sides may exchange their first cards.
#include "battle/battle_manager.h"
#include "battle/flow/battle_opening.h"
#include "battle/hud/battle_hud.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/settings/scenario_variables.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/scene/shade.h"
#include "opponents/ai.h"

namespace sb {
namespace {

// The text has a fixed zero before the number, so it fits one digit only: 9 gives "0 : 09", while
// 12 would give "0 : 012".
constexpr int kLongestCountdownShown = 9;

}  // namespace

Handlers BattleOpening::GetHandlers() { return {SB_HANDLER(ClickMulliganDone)}; }

Routine BattleOpening::OfferMulligan() {
  // Runs beside the rest, so the button can appear and be pressed before the last card is dealt.
  // FinishMulligan therefore waits for mulliganDealt.
  Start(DealOffers());
  manager->SetUIState(UIstateOptions::mulligan);
  // Half the time of the starting hand: 4 cards at 0.5 seconds each would give a wait of 1 second.
  co_await Seconds(manager->globalVars.timeToDrawPlayerCard *
                   manager->scenarioVariables().startingHand * 0.5f);

  manager->hud->shade->SwitchShade(true, true);
  mulliganButton->SetActive(true);
  mulliganText->SetText(Translate("Battle/Mulligan/Instructions") + "\n(" + OpeningText() + ")");
  mulliganText->SetActive(true);

  Start("MulliganCountdown", MulliganCountdown());
  if (manager->IsNetworkedGame()) {
    // Runs on the reconnection component, and ExchangeMulligans stops it there under the same name
    // once both choices are in.
    manager->reconnection->Start("MulliganFallbackCountdown",
                                 manager->reconnection->MulliganFallbackCountdown());
  }
}

Routine BattleOpening::DealOffers() {
  const auto deal = [this](bool side) {
    const ScenarioVariables& scenario = manager->scenarioVariables();
    // The side that moves second gets the extra cards. With playerGoesFirst false, the enemy's
    // side (false) matches and gets none, while the player's side (true) differs and gets them.
    const int extraCards = side == manager->playerGoesFirst ? 0 : scenario.secondExtraCards;
    return Start(
        manager->GetPlayerHand(side)->AddCardsToMulligan(scenario.startingHand + extraCards));
  };
  // Both deals are started before either is awaited, so they run side by side.
  const RoutineHandle playerDeal = deal(true);
  const RoutineHandle enemyDeal = deal(false);
  co_await playerDeal;
  co_await enemyDeal;
  mulliganDealt = true;
}

Routine BattleOpening::MulliganCountdown() {
  // A lost connection holds the count.
  const auto isChoosing = [this] { return manager->GetUIState() == UIstateOptions::mulligan; };
  // The loop ends only when the time is up and the state is still mulligan. Otherwise
  // ClickMulliganDone would turn the call away and the opening would stand still.
  for (int secondsLeft = static_cast<int>(manager->globalVars.mulliganTimeLimit);
       secondsLeft > 0 || !isChoosing();) {
    if (secondsLeft <= kLongestCountdownShown)
      mulliganButtonText->SetText(fmt::format("0 : 0{}", secondsLeft));
    co_await Seconds(1);
    if (isChoosing()) --secondsLeft;
  }
  ClickMulliganDone();
}

void BattleOpening::ClickMulliganDone() {
  // Both the button and the countdown come here. The first changes the state, which shuts out the
  // second, so FinishMulligan is started once.
  if (manager->GetUIState() != UIstateOptions::mulligan) return;
  Stop("MulliganCountdown");
  mulliganButton->SetActive(false);
  manager->SetUIState(UIstateOptions::mulliganFinished);
  Start(FinishMulligan());
}

Routine BattleOpening::ExchangeMulligans() {
  OnlineBattle& online = *manager->online;
  // The player's own choice goes out before the wait, since the other device may be waiting for it
  // too.
  online.SendMulliganCards();
  if (online.IsWaitingForEnemyMulligan()) mulliganText->SetTerm("Battle/Mulligan/WaitEnemy");
  while (!online.IsMulliganExchanged()) co_await Seconds(0.3f);
  manager->reconnection->Stop("MulliganFallbackCountdown");
  online.MarkEnemyMulligan();
}

Routine BattleOpening::FinishMulligan() {
  while (!mulliganDealt) co_await NextFrame();
  if (manager->IsNetworkedGame()) {
    co_await ExchangeMulligans();
    // The battle can end during the exchange; then neither the hands nor the battle phase are
    // touched.
    if (manager->IsOver()) co_return;
  } else {
    manager->enemyHand->SetMulliganCardsToDiscard(AI::GetMulliganCards(*manager->enemyHand));
  }
  mulliganText->SetActive(false);

  // Each of these shuffles, so both devices must take them in the same order.
  co_await manager->GetPlayerHand(manager->playerGoesFirst)->FinishMulligan();
  co_await manager->GetPlayerHand(!manager->playerGoesFirst)->FinishMulligan();

  manager->hud->shade->SwitchShade(false, true);
  // Started but not awaited: the opening follows the player's hand and lets the enemy's finish
  // alongside.
  Start(manager->enemyHand->CompleteMulliganPhase());
  co_await manager->playerHand->CompleteMulliganPhase();
  co_await Seconds(manager->globalVars.introStageStepTime);
  manager->ActivateBothWarlordAbilities();
  co_await StartBattlePhase();
}

void BattleOpening::Abort() {
  // The routines go first, so that none of them shows the button or the text again after they are
  // hidden.
  StopAllRoutines();
  mulliganButton->SetActive(false);
  mulliganText->SetActive(false);
  manager->hud->shade->SwitchShade(false, true);
  for (PlayerHand* hand : {manager->playerHand, manager->enemyHand}) {
    hand->stopMulliganFlag = true;
    for (CardScript* card : hand->currentMulligan) card->SetActive(false);
  }
}

}  // namespace sb
