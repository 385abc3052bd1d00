// What attacks, plays and abilities share, and the use of an active ability.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/online/online_battle.h"
#include "battle/queue/action_pump.h"
#include "battle/resolvers/action_resolvers.h"
#include "battle/resolvers/move_checks.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/player_manager.h"
#include "cards/rules/active_ability.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "engine/localization.h"

namespace sb {

// A peer sends only moves that passed the same test on its side, so the boards must differ.
void ActionResolvers::RefuseMove(const BattleAction& move) {
  // Either card may be null in a refused move, and its name is then left empty.
  const std::string what =
      fmt::format("{} by \"{}\" on \"{}\" in turn {}", move.actionType,
                  move.actingCard ? move.actingCard->cardName() : "",
                  move.targetCard ? move.targetCard->cardName() : "", manager->turnCounter);
  if (manager->IsNetworkedGame() && !move.isPlayer) {
    // Only an opponent's move in a networked match ends here. A refused move of the player, or of
    // the computer, is logged and reported to the pump as cancelled.
    return manager->online->CancelMatchResult("The opponent's move is illegal here: " + what,
                                              false);
  }
  Log::Info("Took back a move that is no longer possible: {}", what);
  manager->pump->RegisterPlayerActionCancelled();
}

void ActionResolvers::SendMove(const BattleAction& move) {
  // The peer's own moves are not sent back to it.
  if (manager->IsNetworkedGame() && move.isPlayer)
    manager->online->RemoteSendBattleAction(move, true);
}

void ActionResolvers::RecordMove(const BattleAction& move, CemeteryActionType kind) {
  // The entry keeps the raw data, side and chosen ability as they are now, not the card itself,
  // which may change later. Without a target, the target fields keep their defaults.
  CemeteryAction entry{.actionType = kind,
                       .actingCard = move.actingCard->rawCardData,
                       .actingCardIsPlayer = move.actingCard->isPlayer,
                       .actingCardAbility = move.actingCard->activeAbilityChosen};
  if (const CardScript* target = move.targetCard) {
    entry.targetCard1 = target->rawCardData;
    entry.targetCard1IsPlayer = target->isPlayer;
    entry.targetCard1Ability = target->activeAbilityChosen;
  }
  manager->cemeteryManager->AddNewActionToCemetery(entry);
  if (manager->playerTurnFlag) manager->tutorial->OnPlayerMoved();
}

Routine ActionResolvers::ShowAim(Vec2 from, const CardScript* target) {
  // The target must not be null. The caller has to await the returned routine.
  return manager->gesture->EnemyTargettingAnim(from, target->cardImage->WorldPosition());
}

Routine ActionResolvers::ResolvePlayActiveAbility(BattleAction action) {
  CardScript* const unit = action.actingCard;
  CardInspector& inspector = *manager->inspector;
  const bool isReady = IsAbilityReady(*manager, action);
  // GetActiveAbility may return null, and IsAbilityReady has checked that, so `isReady` has to
  // come first. The target is judged only for a targeted ability that is ready.
  const bool isTargeted = isReady && unit->GetActiveAbility()->targeted;
  const bool missesTarget =
      isTargeted && !manager->IsValidActiveAbilityTarget(unit, action.targetCard);

  if (!isReady || missesTarget) {
    if (missesTarget && action.isPlayer) manager->ShowTip(Translate("Battle/Tips/InvalidTarget"));
    // The acting card can be null here, since a move without one also fails the readiness test.
    if (unit && unit->cardState == CardStateOptions::inPlayAttacking) unit->CancelActiveAbility();
    manager->activeSkillDesc->FinishActing();
    // Both ways out clear this flag. Left set, it would say that an ability is still to be
    // resolved.
    inspector.waitingToResolveActiveAbilityFlag = false;
    co_return RefuseMove(action);
  }

  // Cleared before the move is sent and recorded, so that neither the peer nor the cemetery entry
  // sees a target that the ability does not use.
  if (!isTargeted) action.targetCard = nullptr;
  SendMove(action);
  // Only the opponent's aim is shown.
  if (isTargeted && !unit->isPlayer)
    co_await ShowAim(unit->cardImage->WorldPosition(), action.targetCard);
  // The mana goes before the pause, and the effect follows after it.
  PayActiveAbilityCost(unit);
  if (isTargeted) co_await Seconds(manager->globalVars.attackStepTime);

  // An untargeted ability gets its own unit as the target.
  unit->ResolveActiveAbilityPlayed(unit, isTargeted ? action.targetCard : unit);
  unit->UsedActiveAbility();
  inspector.HideActiveAbility();
  inspector.waitingToResolveActiveAbilityFlag = false;
  // Recorded last, because RecordMove also tells the tutorial that the player's move has resolved.
  RecordMove(action, CemeteryActionType::cardAbility);
}

void ActionResolvers::PayActiveAbilityCost(const CardScript* card) {
  // The owner of the unit pays. IsMadeInTurn has checked that this is the side making the move.
  manager->GetPlayerManager(card->isPlayer)->UseMana(card->activeAbilityCost);
}

}  // namespace sb
