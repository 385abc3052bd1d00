// How the computer picks one move and makes it.
#include "base/log.h"
#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "opponents/ai.h"

namespace sb {
namespace {

// The bound is inclusive: in GetMulliganCards a card that costs 4 stays, and one that costs 5 is
// marked for replacement.
constexpr int kDearestCardKept = 4;

// The acting card must have an active ability, so this is only for actions of that kind. The score
// is a plain sum over the ability's criteria. Those for a card target join in only when the action
// has one.
float ScoreFromAbility(BattleManager& manager, const AvailableAction& action) {
  const ActiveAbility& ability = *action.actingCard->GetActiveAbility();
  float score = 0;
  const auto add = [&](const std::vector<ScoringCriteria>& list) {
    for (const ScoringCriteria& criteria : list)
      score +=
          AI::nonTargetScoreFromCriteria(manager, action.actingCard, action.targetCard, criteria);
  };
  add(ability.nonTargetScoringCriteria);
  if (action.targetCard) add(ability.cardTargetScoringCriteria);
  return score;
}

// Rather than stand idle a minion attacks even at a loss, unless it is of more use where it is.
bool IsBetterThanIdling(const AvailableAction& action, float scoreOfIdling) {
  if (action.actionType != PlayerActions::attack) return false;
  const CardScript& attacker = *action.actingCard;
  if (attacker.stealth || attacker.currentBlock() || attacker.HasSpecialAttackScoring())
    return false;
  // A hero is held to a stricter rule than a minion. Its attack replaces idling only at exactly
  // the same score, so a hero never attacks at a loss, while a minion that passed the checks above
  // does.
  return attacker.cardType() != CardTypeOptions::hero || action.actionScore == scoreOfIdling;
}

}  // namespace

bool AI::PlayTurn(BattleManager& manager, bool isPlayer) {
  std::vector<AvailableAction> actions = manager.GetAvailableActions(isPlayer);
  // The scores are written into this call's own list and must all be there before SelectBestAction
  // compares them. With an empty list the best stays endTurn, and the result is false.
  for (AvailableAction& action : actions) action.actionScore = GetActionScore(manager, action);

  const AvailableAction best = SelectBestAction(actions);
  if (best.actionType == PlayerActions::endTurn) return false;
  ExecuteAction(manager, best);
  return true;
}

float AI::GetActionScore(BattleManager& manager, const AvailableAction& action) {
  CardScript* card = action.actingCard;
  switch (action.actionType) {
    case PlayerActions::playCard: {
      // A spell leaves no body on the field, so it is worth only what playing it does.
      const float body = card->rawCardData->IsSpell() ? 0 : GetCardValueInPlay(manager, card);
      return body + ScoreFromPlayingNow(manager, card, action.targetCard);
    }
    case PlayerActions::attack: return ScoreFromAttack(manager, card, action.targetCard);
    case PlayerActions::activeAbility: return ScoreFromAbility(manager, action);
    default: return 0;
  }
}

AvailableAction AI::SelectBestAction(const std::vector<AvailableAction>& availableActions) {
  AvailableAction best{PlayerActions::endTurn};
  for (const AvailableAction& action : availableActions) {
    if (action.actionType == PlayerActions::endTurn) continue;
    const bool idling = best.actionType == PlayerActions::endTurn;
    // The comparison is strict, so of equal scores the earlier action stays. Once something is
    // chosen, idling is over and the score alone decides. Of two plain minion attacks at -3 and
    // then -1, the first can replace endTurn through IsBetterThanIdling, and the second then wins
    // by its score.
    if (action.actionScore > best.actionScore ||
        (idling && IsBetterThanIdling(action, best.actionScore)))
      best = action;
  }
  return best;
}

void AI::ExecuteAction(BattleManager& manager, const AvailableAction& action) {
  CardScript* card = action.actingCard;
  // An action without a card, such as endTurn, gets this far too, hence the null check. It ends in
  // the default branch, which queues nothing; the three kinds of move below need a card.
  BattleAction move{
      .isPlayer = card && card->isPlayer, .actingCard = card, .targetCard = action.targetCard};

  switch (action.actionType) {
    case PlayerActions::playCard:
      move.actionType = BattleActionType::playCardFromHand;
      move.targetPosition = card->node->WorldPosition();
      move.fromEnemyHand = !card->isPlayer;
      break;
    case PlayerActions::attack:
      move.actionType = BattleActionType::attack;
      card->SetupAttack(false);
      break;
    case PlayerActions::activeAbility:
      move.actionType = BattleActionType::playActiveAbility;
      card->SetupActiveAbility();
      break;
    default: return Log::Error("The computer cannot make a move of the kind {}", action.actionType);
  }
  manager.AddAutoActionToQueue(std::move(move), manager.globalVars.playerActionPriority);
}

std::vector<bool> AI::GetMulliganCards(const PlayerHand& hand) {
  std::vector<bool> replace;
  // The answers stand in the order of currentMulligan, so they match its cards by index.
  for (const CardScript* card : hand.currentMulligan)
    replace.push_back(card->rawCardData->manaCost > kDearestCardKept);
  return replace;
}

}  // namespace sb
