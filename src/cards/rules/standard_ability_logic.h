// One step of a card's rule: deal damage, draw a card, summon a unit. A step never changes the
// board; it queues battle actions, and draws its random choices from the battle's shared list.
#pragma once

#include <vector>

#include "board/card_list.h"
#include "cards/model/hand_effect.h"
#include "cards/model/mana_buff.h"
#include "cards/rules/ability_data.h"
#include "cards/rules/step_criteria.h"

namespace sb {

class Node;

enum class StandardAbility {
  drawCard,
  enemyDrawCard,
  doDamage,
  doHeal,
  buffOthers,
  buffSelf,
  summonUnit,
  destroy,
  disenchant,
  ensnare,
  createCardInHand,
  changeHeroPower,
  buffHand,
  recallToOwnerHand,
  transformUnit,
  discardFromHand,
  copyUnitInCemetery,
  buffMana,
  recallToCasterHand,
  stealFromHand,
  transformSelf,
  exchangeSelfForMinion,
  stealMinion,
  exchangeRandomFriendlyMinion
};
BOOST_DESCRIBE_ENUM(StandardAbility, drawCard, enemyDrawCard, doDamage, doHeal, buffOthers,
                    buffSelf, summonUnit, destroy, disenchant, ensnare, createCardInHand,
                    changeHeroPower, buffHand, recallToOwnerHand, transformUnit, discardFromHand,
                    copyUnitInCemetery, buffMana, recallToCasterHand, stealFromHand, transformSelf,
                    exchangeSelfForMinion, stealMinion, exchangeRandomFriendlyMinion)

// Whether a step runs while its card is out of the hand, or in it.
enum class AbilityContext { Normal, inHand };
BOOST_DESCRIBE_ENUM(AbilityContext, Normal, inHand)

struct StandardAbilityLogic {
  StandardAbility chosenAbility = StandardAbility::drawCard;
  AbilityContext abilityContext = AbilityContext::Normal;
  BoardCriteria boardCriteria;
  std::vector<AnimInfo> animationInfo;
  TargetCriteria targetCriteria;
  DamageCriteria damageCriteria;
  HealCriteria healCriteria;
  CardEffect buffEffect;
  SummonCriteria summonCriteria;
  ReplacePowerCriteria replacePowerCriteria;
  HandEffect handBuff;
  ManaBuff manaBuff;
  int chanceOfHappening = 100;  // Percent. Anything outside 1 to 99 means always.
  // The step's actions are dropped if its card has left play or been transformed by their turn.
  bool checkIfCasterInPlay = false;

  void PlayAbility(BattleManager& manager, const AbilityData& context) const;
  // False only for damage, a heal or a buff of others that finds no target.
  bool CanPlayAbility(BattleManager& manager, const AbilityData& context) const;

  // Animations. `abilityTargets` is null for a step that chooses none.
  void PlayAnim(BattleManager& manager, const AbilityData& context,
                const CardList* abilityTargets) const;
  // Null when the anchor is a card that is absent.
  static Node* GetPos(BattleManager& manager, const AbilityData& context, CardScript* abilityTarget,
                      PositionOption option);

  // Amounts and cards to make.
  const RawCardScript* GetCardToSummon(const SummonCriteria& criteria, const AbilityData& context,
                                       BattleManager& manager) const;
  static int GetValueFromCriteria(BattleManager& manager, int minValue, int maxValue,
                                  const CardScript* thisCard, const CardScript* targetCard,
                                  ChooseValueOptions option);
  static int GetAverageValue(ChooseValueOptions option, int minValue, int maxValue,
                             const CardScript* thisCard, const CardScript* targetCard);
  static void AdjustCardEffect(CardEffect& effect, const AbilityData& context);
  static int NewBuffStat(ChooseValueOptions option, int minValue, const AbilityData& context);

  // Choosing targets.
  static CardList GetTargets(BattleManager& manager, const TargetCriteria& criteria,
                             CardScript* thisCard, CardScript* actingCard, CardScript* targetCard);
  static TargetCriteria GetRandomFriendlyMinionCriteria();
  static bool MeetsTraitCriteria(BattleManager& manager, CardScript* card,
                                 const TargetCriteria& criteria);
  static bool MeetsRaceCriteria(const CardScript* card, const TargetCriteria& criteria);
  static bool MeetsAttackCriteria(const CardScript* thisCard, const CardScript* card,
                                  const TargetCriteria& criteria);
  static bool MeetsHealthCriteria(const CardScript* thisCard, const CardScript* card,
                                  const TargetCriteria& criteria);
  static bool MeetsSpecificCardCriteria(const RawCardScript* card, const TargetCriteria& criteria);
};

// The base of a step that is written in code. By itself it does nothing, but counts as playable.
class CustomAbilityLogic {
 public:
  virtual ~CustomAbilityLogic() = default;
  virtual void PlayAbility(BattleManager&, const AbilityData&) const {}
  virtual bool CanPlayAbility(BattleManager&, const AbilityData&) const { return true; }

  TargetCriteria targetCriteria;
};

using StandardSteps = std::vector<StandardAbilityLogic>;
using CustomSteps = std::vector<std::shared_ptr<const CustomAbilityLogic>>;

void ReadJson(const JsonCursor& json, StandardAbilityLogic& step);

}  // namespace sb
