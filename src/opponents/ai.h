// The computer opponent. It is greedy: it scores every move that it could make now, makes the best,
// and is asked again when that has resolved. In its scores a unit that costs c is worth 2c + 1.
#pragma once

#include <vector>

#include "cards/model/card_effect.h"
#include "cards/model/damage_info.h"
#include "opponents/available_action.h"

namespace sb {

class BattleManager;
class PlayerHand;
struct ScoringCriteria;

class AI {
 public:
  // Choosing.

  // Queues one move for that side. False when the best is to end the turn.
  static bool PlayTurn(BattleManager& manager, bool isPlayer);
  static float GetActionScore(BattleManager& manager, const AvailableAction& action);
  static AvailableAction SelectBestAction(const std::vector<AvailableAction>& availableActions);
  // Queues the move as the side of its acting card.
  static void ExecuteAction(BattleManager& manager, const AvailableAction& action);
  // For each card offered, whether to replace it.
  static std::vector<bool> GetMulliganCards(const PlayerHand& hand);

  // Valuing. An effect as constructed stands for no buff.

  static float GetCardValueInPlay(BattleManager& manager, const CardScript* card);
  static float ValueOfEnchantments(const CardScript* targetCard);
  static float ValueOfTraits(const CardScript* targetCard);
  static float ScoreFromDisenchant(const CardScript* targetCard);
  static float ScoreFromDamagingUnit(const CardScript* unitDamaged, DamageInfo damageInfo);
  static float ScoreFromDamagingBuffedUnit(const CardScript* unitDamaged, DamageInfo damageInfo,
                                           const CardEffect& buff);
  static float ScoreFromHealingUnit(const CardScript* unitHealed, int healValue);
  static float ScoreFromBuffedAttack(CardScript* actingCard, CardScript* targetCard,
                                     const CardEffect& actingCardBuff,
                                     const CardEffect& targetCardBuff);
  static float ScoreFromAttack(BattleManager& manager, CardScript* actingCard,
                               CardScript* targetCard);
  static std::vector<AvailableAction> GetPotentialBuffedAttackActions(BattleManager& manager,
                                                                      CardScript* actingCard,
                                                                      const CardEffect& buff);
  static float ScoreFromBestAttack(BattleManager& manager, CardScript* actingCard,
                                   const CardEffect& actingCardBuff,
                                   const CardEffect& targetCardBuff);
  static float ScoreFromPlayingNow(BattleManager& manager, CardScript* thisCard,
                                   CardScript* targetCard);
  static float nonTargetScoreFromCriteria(BattleManager& manager, CardScript* thisCard,
                                          CardScript* targetCard, const ScoringCriteria& criteria);
};

}  // namespace sb
