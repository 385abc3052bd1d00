// Units that are summoned, become another card or change sides. Where a unit stands is always read
// from its home: the card itself may be in the air, and differently so on the other device.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "battle/resolvers/action_resolvers.h"
#include "board/card/card_script.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

constexpr float kChangeSidesSeconds = 0.8f;

// Also accepts null, so the steal and the exchange can call it before they touch the unit.
bool CanChangeSides(const CardScript* unit) {
  return unit && unit->IsInPlay() && unit->cardType() != CardTypeOptions::hero;
}

Tween CrossOver(const BattleManager& manager, CardScript* unit, Vec2 newHome) {
  // The owner has already changed when this runs, so the size ratio is that of the new side.
  const float scale =
      manager.globalVars.minionInPlayScale * manager.GetUnitSizeRatio(unit->isPlayer);
  // The home moves at once, while the node is still on its way, so anything that reads the home
  // gets the new place.
  unit->UpdateMinionInPlayPosition(newHome);
  unit->node->ScaleTo(scale, kChangeSidesSeconds).Ease(Ease::InOutCubic);
  return unit->node->MoveTo(newHome, kChangeSidesSeconds).Ease(Ease::InOutCubic);
}

}  // namespace

Routine ActionResolvers::ResolveSummonUnit(BattleAction action) {
  MinionManager& board = *manager->GetMinionManager(action.isPlayer);
  // With a full board the summon is dropped before a card is created.
  if (!board.IsAvailableSlot(1)) co_return;

  CardScript* const unit = manager->CreateCard(action.newCardData, action.isPlayer);
  unit->SetActive(true);
  unit->SetAsUnitInPlay();
  const float seconds = manager->globalVars.timeToScaleIntoMoving;
  co_await board.SummonMinion(unit, action.targetPosition, seconds);
  // The counter is passed before EnterPlay raises it. At 7, this unit gets 7 and the counter
  // becomes 8.
  co_await unit->MinionPlayedIntoField(seconds, manager->unitInPlayCounter, false);
  EnterPlay(unit);

  unit->UpdateWhileInPlay(true);
  for (CardScript* card : manager->GetAllCardsInPlay()) {
    // The new unit does not hear of its own arrival.
    if (card != unit) card->ResolveCardPlayed(unit, nullptr);
  }
}

Routine ActionResolvers::ResolveTransformUnit(BattleAction action) {
  CardScript* const unit = action.targetCard;
  if (!unit) co_return Log::Error("A transformation has no target");
  if (!unit->IsInPlay()) co_return;

  co_await StandDown(unit);
  // The effects of the old card are withdrawn while the unit still has its data. Once
  // SetRawCardData has run, it is a different card.
  manager->BroadcastRemoveFromGame(unit);
  for (const bool side : manager->SidesInOrder())
    manager->GetPlayerHand(side)->RemoveEffectsFromCard(unit);
  const bool isWarlord = unit == manager->GetHero(unit->isPlayer);
  if (isWarlord) TransformWarlord(unit);

  unit->ResetToValuesInHand();
  unit->SetRawCardData(action.newCardData, true);
  // For a warlord ArmyOf reads the army of the new card, since its data has just been replaced.
  unit->CardSetup(unit->isPlayer, ArmyOf(unit->isPlayer));
  unit->SetAsUnitInPlay();
  unit->node->SetWorldPosition(unit->originalPosInPlay);
  // The unit has stayed in `unitsInPlay`, so it keeps its place in the order and EnterPlay is not
  // called again.
  unit->Start(unit->MinionPlayedIntoField(0, unit->orderInPlay, isWarlord));
  RenewAuras(unit);
}

void ActionResolvers::TransformWarlord(CardScript* warlord) {
  warlord->SetupWarlordActiveAbility(0);
  manager->GetRawBattleData(warlord->isPlayer).chosenHeroPower = ChosenSkill::First;
  manager->GetPlayerManager(warlord->isPlayer)->SetupFullHero(warlord);
  warlord->changedToHero = true;
}

Routine ActionResolvers::ResolveStealMinion(BattleAction action) {
  CardScript* const unit = action.targetCard;
  if (!CanChangeSides(unit)) co_return;
  // Kept because ChangeOwner flips `isPlayer`, and the old board is needed both before and after
  // that.
  const bool oldSide = unit->isPlayer;
  MinionManager& newBoard = *manager->GetMinionManager(!oldSide);
  if (!newBoard.IsAvailableSlot(1))
    co_return Log::Warning("There is no room to steal {}", unit->cardName());

  co_await StandDown(unit);
  // From here the order matters: the auras go and the old board lets the unit go while it still
  // belongs to the old side, and only then does the owner change.
  WithdrawAuras(unit);
  manager->GetMinionManager(oldSide)->RemoveMinion(unit);
  unit->ChangeOwner();
  co_await newBoard.TakeOverMinion(unit, unit->originalPosInPlay, kChangeSidesSeconds);

  // The new home is wherever the takeover has left the unit.
  unit->UpdateMinionInPlayPosition(unit->node->WorldPosition());
  RenewAuras(unit);
  // The old side has lost a unit, so its row is put together again.
  manager->AddReassembleMinionsOrder(oldSide);
}

Routine ActionResolvers::ResolveExchangeMinion(BattleAction action) {
  if (Count(action.multiTargetCard) < 2) co_return Log::Error("An exchange needs two minions");
  CardScript* const first = action.multiTargetCard[0];
  CardScript* const second = action.multiTargetCard[1];
  // This also catches null entries before the sides are compared.
  if (!CanChangeSides(first) || !CanChangeSides(second)) co_return;
  if (first->isPlayer == second->isPlayer)
    co_return Log::Warning("Cannot exchange two minions of one side");

  co_await StandDown(first);
  co_await StandDown(second);
  WithdrawAuras(first, second);
  // Both replacements must come before the owners change, because `isPlayer` is what finds each
  // board. Afterwards each lookup would reach the opposite one.
  manager->GetMinionManager(first->isPlayer)->ReplaceUnit(first, second);
  manager->GetMinionManager(second->isPlayer)->ReplaceUnit(second, first);
  first->ChangeOwner();
  second->ChangeOwner();

  // Saved because the first CrossOver gives `first` a new home, and `second` needs the old one.
  const Vec2 firstHome = first->originalPosInPlay;
  CrossOver(*manager, first, second->originalPosInPlay);
  // Both moves take the same time, so awaiting the second covers the first.
  co_await CrossOver(*manager, second, firstHome);
  RenewAuras(first, second);
}

Routine ActionResolvers::ResolveReassembleMinions(bool isPlayer) {
  return manager->GetMinionManager(isPlayer)->ReassembleMinions();
}

void ActionResolvers::EnterPlay(CardScript* unit) {
  manager->unitsInPlay.push_back(unit);
  // LeavePlay does not lower the counter, so a unit that enters later does not reuse the number of
  // one that has left.
  ++manager->unitInPlayCounter;
}

void ActionResolvers::LeavePlay(CardScript* unit) {
  manager->gesture->LetGoOf(unit);
  // The board is found through the present owner, so this has to run before any change of sides.
  manager->GetMinionManager(unit->isPlayer)->RemoveMinion(unit);
  std::erase(manager->unitsInPlay, unit);
}

// A move of the unit that is already queued is then refused.
Routine ActionResolvers::StandDown(CardScript* unit) {
  const bool wasRaised = unit->cardState == CardStateOptions::inPlayAttacking;
  // The lowering starts before the pointer lets go, but is awaited only after. A unit that was not
  // raised has an empty handle.
  const RoutineHandle lowering = wasRaised ? unit->Start(unit->CancelAttack()) : RoutineHandle();
  manager->gesture->LetGoOf(unit);
  co_await lowering;
  // The player may have picked it up again meanwhile.
  if (unit->cardState == CardStateOptions::inPlayAttacking) co_await StandDown(unit);
}

void ActionResolvers::WithdrawAuras(CardScript* unit, CardScript* secondUnit) {
  manager->BroadcastRemoveFromGame(unit, secondUnit);
  for (const CardScript* source : {unit, secondUnit}) {
    // The second unit is null when only one changes.
    if (!source) continue;
    for (const bool side : manager->SidesInOrder())
      manager->GetPlayerHand(side)->RemoveFromGameCard(source);
  }
}

// The counterpart of WithdrawAuras, to be called once the units have their final side and card.
// The units update themselves first, then the board is told, and the hands come last.
void ActionResolvers::RenewAuras(CardScript* unit, CardScript* secondUnit) {
  unit->UpdateWhileInPlay(true);
  if (secondUnit) secondUnit->UpdateWhileInPlay(true);
  manager->BroadcastWhileInPlay(false, unit, secondUnit);
  UpdateHandEffects();
}

CardArmy ActionResolvers::ArmyOf(bool side) const {
  // Read from the hero each time, so it follows a transformed warlord.
  return manager->GetHero(side)->rawCardData->cardArmy;
}

}  // namespace sb
