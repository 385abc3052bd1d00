/*
 * Looks at the battle's interface state again and again and answers it with a mulligan, a target,
 * a move or a stray tap, then idles for a random while. Moves are drawn from what the battle's own
 * checks allow and turned into presses and drags, while a few buttons are called directly. Frames
 * pass between choosing and releasing, so a move may no longer be legal when it lands.
 */
#include "support/duel/random_player.h"

#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_opening.h"
#include "battle/hud/battle_chat.h"
#include "battle/queue/action_pump.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_device.h"
#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "opponents/available_action.h"
#include "support/rig.h"

namespace sb {
namespace {

constexpr float kLongerThanATurn = 90;

// True with a chance of one in tries: OneIn(3) draws 0, 1 or 2 and accepts 0.
bool OneIn(int tries) { return Random::Range(0, tries) == 0; }

Vec2 PlaceOf(const CardScript* card) {
  return card->IsInHand() ? card->node->WorldPosition() + Vec2(0, 0.5f)
                          : card->cardImage->WorldPosition();
}

Vec2 AnywhereOnTheField() {
  const float x = Random::Range(-6.0f, 6.0f);
  return {x, Random::Range(-1.0f, 1.0f)};
}

// The battle lists neither a person's abilities nor a unit whose rally would find no target.
std::vector<AvailableAction> MovesOfPlayer(BattleManager& battle) {
  // Each target makes an entry of its own, so a unit with three valid targets weighs three times
  // as much in the draw as one with a single target.
  std::vector<AvailableAction> moves;
  // Targeted spells are left out here, for they need a target and come from the next loop.
  for (CardScript* card : battle.playerHand->currentHand) {
    if (card->cardType() != CardTypeOptions::targetedSpell &&
        battle.CanPlayCard(card, false, false, false))
      moves.push_back({PlayerActions::playCard, card});
  }
  for (const AvailableAction& move : battle.GetAvailableActions(true)) {
    // Moves without a target are skipped, since cards that need none were added above.
    if (move.targetCard && (move.actionType == PlayerActions::attack ||
                            move.actingCard->cardType() == CardTypeOptions::targetedSpell))
      moves.push_back(move);
  }
  for (CardScript* unit : battle.unitsInPlay) {
    if (!battle.CanUseActiveAbility(unit, true, false)) continue;
    if (!unit->GetActiveAbility()->targeted) {
      moves.push_back({PlayerActions::activeAbility, unit});
      continue;
    }
    // A targeted ability that finds no valid target adds nothing.
    for (CardScript* target : battle.unitsInPlay) {
      if (battle.IsValidActiveAbilityTarget(unit, target))
        moves.push_back({PlayerActions::activeAbility, unit, target});
    }
  }
  return moves;
}

}  // namespace

void RandomPlayer::PlayToTheEnd() {
  while (!battle.IsOver()) {
    const UIstateOptions state = battle.GetUIState();
    if (state == UIstateOptions::mulligan && battle.opening->mulliganButton->IsActive()) {
      ChooseMulligan();
    } else if (state == UIstateOptions::choosingUnitTarget) {
      ChooseLandedUnitsTarget();
    } else if (battle.allowPlayerActionsFlag && state == UIstateOptions::normalBattle) {
      Move();
    } else if (battle.allowPlayerActionsFlag && battle.IsDuringBattle(false)) {
      Tap(AnywhereOnTheField());  // A click has begun a gesture that only another one ends.
    }
    // Takes at least one step, so the loop moves the game on even when no branch applied.
    Dawdle(0.3f);
  }
}

void RandomPlayer::ChooseMulligan() {
  // Loops over a copy, because a tap may change the list.
  for (const CardScript* card : CardList(battle.playerHand->currentMulligan)) {
    if (OneIn(3)) Tap(card->node->WorldPosition());
  }
  Dawdle(OneIn(10) ? 20 : 2);
  battle.opening->ClickMulliganDone();
}

void RandomPlayer::ChooseLandedUnitsTarget() {
  // Takes the newest unit as the one that awaits a target, so the list must not be empty.
  const CardScript* unit = battle.unitsInPlay.back();
  const CardList targets = unit->rawCardData->GetValidTargets(battle, unit);
  // The targets were gathered before this pause, so the battle may have moved on when the tap
  // comes.
  Dawdle(OneIn(50) ? kLongerThanATurn : 0.5f);
  Tap(targets.empty() || OneIn(5) ? AnywhereOnTheField() : AimAt(Random::Pick(targets)));
}

void RandomPlayer::Move() {
  if (OneIn(4000)) return battle.ending->ClickExitBattle();
  if (OneIn(100)) battle.chat->DisplayChatMessage(Random::Range(0, 6), true, false);
  // One time in three it lets the queue settle first, for at most 5 seconds; otherwise it acts
  // while earlier moves still resolve.
  if (OneIn(3)) (void)rig.RunUntil([this] { return battle.pump->IsIdle(); }, 5);
  // The wait may have ended the turn or opened another state, so this is checked again.
  if (battle.GetUIState() != UIstateOptions::normalBattle) return;

  const std::vector<AvailableAction> moves = MovesOfPlayer(battle);
  if (!moves.empty() && !OneIn(40)) return Make(Random::Pick(moves));
  // Reached with no moves, or one time in forty despite having some. While the queue is busy the
  // turn is ended only one time in four.
  if (battle.pump->IsIdle() || OneIn(4)) battle.clockManager->EndTurnClick();
}

void RandomPlayer::Make(const AvailableAction& move) {
  // Playing a card and attacking are both drags. Without a target, the card is dropped at a random
  // spot on the field.
  if (move.actionType != PlayerActions::activeAbility)
    return Drag(PlaceOf(move.actingCard), move.targetCard);

  Tap(PlaceOf(move.actingCard));
  // Gives the skill's panel time to appear before its position is read.
  rig.Run(0.4);
  const Vec2 panel = battle.activeSkillDesc->node->WorldPosition();
  move.targetCard ? Drag(panel, move.targetCard) : Tap(panel);
}

void RandomPlayer::Drag(Vec2 from, const CardScript* target) {
  rig.Press(from);
  rig.MoveTo(AnywhereOnTheField(), 0.15);
  // Now and then the card is held while the rules go on, or until the clock runs out.
  if (OneIn(8)) Dawdle(OneIn(60) ? kLongerThanATurn : 2);
  // The aim is taken after the hold, so it follows a target that has moved meanwhile.
  if (target) rig.MoveTo(AimAt(target), 0.1);
  LiftPointer();
}

void RandomPlayer::Tap(Vec2 point) {
  rig.Press(point);
  LiftPointer();
}

// Out of the window, where it costs no hit test a frame.
void RandomPlayer::LiftPointer() {
  rig.Release();
  InputQueue::Current().WithdrawPointer();
}

void RandomPlayer::Dawdle(float longestSeconds) {
  // The random wait may be zero, so this step guarantees progress.
  rig.Step();
  (void)rig.RunUntil([this] { return battle.IsOver(); }, Random::Range(0.0f, longestSeconds));
}

Vec2 RandomPlayer::AimAt(const CardScript* target) const {
  return PlaceOf(target) - Vec2(0, battle.DeviceVariables().targetYOffset);
}

}  // namespace sb
