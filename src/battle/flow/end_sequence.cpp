// What the player sees when a battle has ended: the last deaths, the doors, the rating and the
// experience.
#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/card_inspector.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/queue/action_pump.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/camera_shake.h"
#include "board/card/card_script.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "meta/events/displayed_event.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kTimeBetweenDeaths = 0.4f;
constexpr float kTimeToReadLesson = 5;
constexpr int kLastEventStageWithoutAdvert = 2;

// Also those that were already dying when the queue stopped.
CardList UnitsOn(const MinionManager& board) {
  // The list is a copy, so the caller can walk it while units leave the board.
  CardList units = board.GetMinionList();
  for (const CardList* half : {&board.leftMinions, &board.rightMinions}) {
    std::ranges::copy_if(*half, std::back_inserter(units), [](const CardScript* unit) {
      return unit->cardState == CardStateOptions::waitingToDie;
    });
  }
  return units;
}

Routine Fall(CardScript* unit, bool skipDeathSound) {
  // A unit no longer in play is not marked as destroyed a second time; its death is still played.
  if (unit->IsInPlay()) unit->SetAsUnitDestroyed();
  co_await unit->MinionDeath(skipDeathSound);
}

}  // namespace

// Clears the screen, lets the losing armies fall and then parts ways: a tutorial restarts its
// stage or shows its lesson, while other battles go on to ShowResult.
Routine BattleEnding::BattleFinished(int startingPlayerXP) {
  if (BlockingOverlay::singletonOverlay) BlockingOverlay::singletonOverlay->StopSpinning();
  manager->tutorial->StopPointer();
  manager->hud->skipTutorialText->SetActive(false);
  manager->inspector->HideEnlargedCard();
  co_await Seconds(1);
  // A forfeit can come in the middle of an action, which still needs its cards.
  while (manager->pump->IsResolving()) co_await NextFrame();

  if (battleResult == BattleResult::Forfeit) {
    // The flag is true when the enemy has won, which after a forfeit means that the player's side
    // gave up.
    manager->chat->DisplayChatMessage(BattleChat::kForfeitLine, battleWinner == BattleWinner::Enemy,
                                      true);
    co_await Seconds(1);
  }
  DestroyHiddenCards();
  // Both sides can have lost. Each army is awaited, so the enemy's last death is over before the
  // player's hero falls.
  for (const bool side : {false, true}) {
    if (HasLost(side)) co_await DestroyArmy(side);
  }
  co_await Seconds(2 * manager->globalVars.minionDeathTime);

  manager->playerHand->HideHand();
  manager->enemyHand->HideHand();
  co_await Seconds(manager->globalVars.introStageStepTime);

  // A tutorial never reaches ShowResult, so it gets no doors, rating, experience or advert from
  // here.
  if (!manager->IsTutorial()) {
    co_await ShowResult(startingPlayerXP);
  } else if (HasLost(true)) {
    co_await manager->tutorial->RestartTutorialStage();
  } else {
    co_await manager->tutorial->ShowLesson();
    co_await Seconds(kTimeToReadLesson);
    manager->SetUIState(UIstateOptions::postBattle);
  }
}

// Others may still point to them, so they are only switched off; the scene frees them.
void BattleEnding::DestroyHiddenCards() {
  for (CardScript* card : manager->GetCardsInCemetery(true, true, true, true, true))
    card->SetActive(false);
}

Routine BattleEnding::DestroyArmy(bool isPlayer) {
  // The surviving side loses its auras but stays on the board. If both have lost, this is skipped,
  // since the other side has its own call.
  if (!HasLost(!isPlayer)) {
    manager->GetHero(!isPlayer)->HideEnchantedAura();
    for (CardScript* unit : manager->GetMinionManager(!isPlayer)->GetMinionList())
      unit->HideEnchantedAura();
  }

  // The hero falls before its units, and after a forfeit it does so without the death sound.
  co_await Fall(manager->GetHero(isPlayer), battleResult == BattleResult::Forfeit);
  const CardList units = UnitsOn(*manager->GetMinionManager(isPlayer));
  for (CardScript* unit : units) {
    // Deaths overlap: three units start at about 0, 0.4 and 0.8 seconds, and only the last is
    // awaited to its end. With no units the loop body is not entered, so back() is not called on
    // an empty list.
    const RoutineHandle death = Start(Fall(unit, false));
    if (unit == units.back()) {
      co_await death;
    } else {
      co_await Seconds(kTimeBetweenDeaths);
    }
  }
}

Routine BattleEnding::ShowResult(int startingPlayerXP) {
  EnemyPrebattleScript& overlay = *manager->enemyPrebattle;
  PlayerDataManager& playerData = *manager->playerData;
  // If both sides have lost, this counts as a defeat for the sound, the animation and the
  // experience.
  const bool playerLost = HasLost(true);

  co_await CloseDoors(startingPlayerXP);
  manager->PlaySound(playerLost ? BattleSounds::EndBattleDefeat : BattleSounds::EndBattleVictory);
  co_await overlay.ShowVictoryAnim(playerLost);

  // Every report gets an answer. If that holds no rating, the screen goes on without one.
  while (manager->IsGameAlteringELO() && awaitingAnswer) co_await NextFrame();
  // Set whether or not a rating arrived; no wait lies between this and ShowRating, so nothing else
  // in this routine can come between them.
  ratingStepPassed = true;
  ShowRating();

  if (manager->ShowXpBar()) {
    const int xpEarned = playerData.GetXPFromMatch(manager->matchType, playerLost ? 0 : 1);
    co_await overlay.GrantXpAnim(startingPlayerXP, xpEarned, playerData.IsXpBoostActive());
  }

  // The battle is left only after the wait for the rating answer and the experience animation.
  manager->battleNetworkManager->LeaveBattle();
  // The advert flags are settled before the state turns to postBattle.
  PlanAdvert();
  manager->SetUIState(UIstateOptions::postBattle);
  shareButton->SetActive(true);
  overlay.ShowContinueHint();
}

// Slides both halves to local x 0 and fills in the result while they move. The final wait equals
// their travel time of two steps, so ShowResult goes on once they have met.
Routine BattleEnding::CloseDoors(int startingPlayerXP) {
  EnemyPrebattleScript& overlay = *manager->enemyPrebattle;
  const float step = manager->globalVars.introStageStepTime;

  manager->hud->shade->SwitchShade(true, true);
  for (Node* door : {overlay.playerPrebattle, overlay.node}) {
    door->SetActive(true);
    door->MoveLocalXTo(0, 2 * step);
  }
  overlay.PostbattleSetup(startingPlayerXP, HasLost(true), HasLost(false), manager->ShowXpBar());
  manager->camShake->DoDecreasingCameraShake(ShakeOptions::discreet, 1.5f * step);
  manager->PlaySound(BattleSounds::MetalDoorsOpen);
  co_await Seconds(2 * step);
}

void BattleEnding::ShowRating() {
  // The result is optional and is read only after this test; a ranked battle without one shows no
  // change.
  if (manager->IsGameAlteringELO() && rankedMatchResult)
    manager->enemyPrebattle->ShowRatingChange(*rankedMatchResult, !HasLost(true));
}

void BattleEnding::PlanAdvert() {
  const DisplayedEvent* event = manager->playerData->currentlySelectedEvent();
  // The comparison is strict: stage 2 brings no advert, stage 3 is the first that can. The event
  // and its player data may both be null, hence the tests before the stage is read.
  const bool lateEventStage = manager->matchType == MatchType::EventAI && event &&
                              event->eventPlayerData &&
                              event->eventPlayerData->CurrentStage > kLastEventStageWithoutAdvert;
  // A defeat rules the advert out, whatever the kind of match.
  const bool showAd =
      !HasLost(true) && (manager->IsGameAlteringELO() ||
                         SupportMethods::IsClosedDeckGame(manager->matchType) || lateEventStage);
  // Both flags are written after every result, false included, so a value from the previous match
  // does not linger.
  MatchContext::showAdAfterMatch = MatchContext::showAdPopupDirectly = showAd;
}

}  // namespace sb
