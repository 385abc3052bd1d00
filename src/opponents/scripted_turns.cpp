/*
 * Checks a player's move against an entry of a tutorial's script, and picks the text of a scripted
 * step. A move fits when its kind, its acting card and its target each pass their own helper.
 * Nothing here keeps state or changes a card.
 */
#include "opponents/scripted_turns.h"

#include "base/log.h"
#include "board/card/card_script.h"
#include "engine/localization.h"

namespace sb {
namespace {

using enum ScriptedActionUnit;

bool IsWarlord(const CardScript& card) { return card.cardType() == CardTypeOptions::hero; }

bool IsCard(const CardScript& card, const RawCardScript* named) {
  // Definitions are compared by address, so both sides must point to the same RawCardScript
  // object.
  return !IsWarlord(card) && (!named || card.rawCardData == named);
}

bool KindFits(ScriptedActionType expected, BattleActionType move) {
  switch (expected) {
    case ScriptedActionType::PlayCard: return move == BattleActionType::playCardFromHand;
    case ScriptedActionType::Attack: return move == BattleActionType::attack;
    case ScriptedActionType::ActiveAbility: return move == BattleActionType::playActiveAbility;
    case ScriptedActionType::EndTurn: return move == BattleActionType::endTurn;
    // Draws, chats, tips and choices are not moves, so an entry of such a kind matches nothing.
    default: return false;
  }
}

bool ActorFits(const ScriptedActionData& entry, const CardScript& actor) {
  switch (entry.actingUnitType) {
    case None: return true;
    case PlayerWarlord: return IsWarlord(actor);
    case PlayerMinion:
    case PlayerCardInHand: return IsCard(actor, entry.actingUnit);
    // A wrong unit in the script is logged but does not block the player.
    default: Log::Error("The player cannot act with a {}", entry.actingUnitType); return true;
  }
}

bool TargetFits(const ScriptedActionData& entry, const CardScript& target) {
  switch (entry.targetUnitType) {
    case PlayerWarlord: return target.isPlayer && IsWarlord(target);
    case AiWarlord: return !target.isPlayer && IsWarlord(target);
    case PlayerMinion:
    case PlayerCardInHand: return target.isPlayer && IsCard(target, entry.targetUnit);
    case EnemyMinion:
    case EnemyCardInHand: return !target.isPlayer && IsCard(target, entry.targetUnit);
    default: return true;
  }
}

}  // namespace

bool ScriptedActionData::CheckIfMatchesActionData(BattleActionType battleActionType,
                                                  const CardScript* actingCard,
                                                  const CardScript* targetCard) const {
  // A null card skips its check: an attack entry aimed at AiWarlord accepts an attack without a
  // target, but refuses one on a minion.
  return KindFits(actionType, battleActionType) && (!actingCard || ActorFits(*this, *actingCard)) &&
         (!targetCard || TargetFits(*this, *targetCard));
}

std::string ScriptedAction::GetLocalizedText(bool untargeted) const {
  // With the references "a" and "b", an untargeted tip reads TutorialData/b, or TutorialData/a if
  // the second is empty.
  const bool second = untargeted && !untargetedTextReference.empty();
  return Translate("TutorialData/" + (second ? untargetedTextReference : textReference));
}

}  // namespace sb
