// The amounts of a step, and the card that it makes.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// Reads one figure off the target's or the rule's own card. Callers sort out Normal beforehand,
// because it is no figure and would end in the logged default with 0. A missing card is logged and
// counts as 0 too, so the step goes on with an amount of 0.
int FigureOf(ChooseValueOptions option, const CardScript* thisCard, const CardScript* targetCard) {
  using enum ChooseValueOptions;
  const bool ofTarget = option == TargetAttack || option == TargetHealth || option == TargetDamage;
  const CardScript* card = ofTarget ? targetCard : thisCard;
  if (!card) {
    Log::Error("There is no card to read {} from", option);
    return 0;
  }
  switch (option) {
    case TargetAttack:
    case ThisCardAttack: return card->currentAttack();
    case TargetHealth:
    case ThisCardHealth: return card->currentHealth;
    case TargetDamage:
    case ThisCardDamage: return card->GetCurrentDamage();
    default: Log::Error("{} is no figure of a card", option); return 0;
  }
}

// A factor that was left at 0 counts as 1.
int MultipleOf(int factor, int figure) { return (factor == 0 ? 1 : factor) * figure; }

// The upper bound of GetRandomInt is exclusive, so three cards give an index from 0 to 2. An empty
// list gives nullptr without drawing a number.
const RawCardScript* PickOne(BattleManager& manager,
                             const std::vector<const RawCardScript*>& cards) {
  return cards.empty() ? nullptr : cards[manager.GetRandomInt(0, Count(cards))];
}

}  // namespace

// With an option other than Normal, minValue is a factor and maxValue is ignored: minValue 2 with
// TargetAttack on a target of attack 3 gives 6.
int StandardAbilityLogic::GetValueFromCriteria(BattleManager& manager, int minValue, int maxValue,
                                               const CardScript* thisCard,
                                               const CardScript* targetCard,
                                               ChooseValueOptions option) {
  if (option != ChooseValueOptions::Normal)
    return MultipleOf(minValue, FigureOf(option, thisCard, targetCard));
  // A fixed amount draws no random number. The + 1 makes maxValue itself possible: 1 to 3 asks for
  // GetRandomInt(1, 4).
  return minValue == maxValue ? minValue : manager.GetRandomInt(minValue, maxValue + 1);
}

int StandardAbilityLogic::GetAverageValue(ChooseValueOptions option, int minValue, int maxValue,
                                          const CardScript* thisCard,
                                          const CardScript* targetCard) {
  if (option != ChooseValueOptions::Normal) return FigureOf(option, thisCard, targetCard);
  // The middle of the range: 2 to 4 gives 3.
  return RoundToInt((minValue + maxValue) * 0.5);
}

int DamageCriteria::GetAverageDamage(const CardScript* thisCard,
                                     const CardScript* targetCard) const {
  return StandardAbilityLogic::GetAverageValue(valueOptions, minDamage, maxDamage, thisCard,
                                               targetCard);
}

int HealCriteria::GetAverageValue(const CardScript* thisCard, const CardScript* targetCard) const {
  return StandardAbilityLogic::GetAverageValue(valueOptions, minValue, maxValue, thisCard,
                                               targetCard);
}

int StandardAbilityLogic::NewBuffStat(ChooseValueOptions option, int minValue,
                                      const AbilityData& context) {
  return MultipleOf(minValue, FigureOf(option, context.thisCard, context.targetCard));
}

// Works out the change in place, with the old change as the factor. The option stays set, so an
// effect must pass through here once: a change of 2 on an attack of 3 becomes 6, and a second pass
// would make it 18.
void StandardAbilityLogic::AdjustCardEffect(CardEffect& effect, const AbilityData& context) {
  if (effect.buffType != BuffType::addStats) return;
  if (effect.attackValueOptions != ChooseValueOptions::Normal) {
    effect.attackChange = NewBuffStat(effect.attackValueOptions, effect.attackChange, context);
  }
  if (effect.healthValueOptions != ChooseValueOptions::Normal) {
    effect.healthChange = NewBuffStat(effect.healthValueOptions, effect.healthChange, context);
  }
}

// A list of units comes first, even when chooseCardInPlay is set. The result is nullptr when
// nothing qualifies, so the caller has to check it.
const RawCardScript* StandardAbilityLogic::GetCardToSummon(const SummonCriteria& criteria,
                                                           const AbilityData& context,
                                                           BattleManager& manager) const {
  if (!criteria.unitsToSummon.empty()) return PickOne(manager, criteria.unitsToSummon);

  std::vector<const RawCardScript*> candidates;
  if (criteria.chooseCardInPlay) {
    // The step's limit on targets is applied before the pick below. Two targets with the same
    // definition are two entries, which doubles its chance.
    const CardList targets = GetTargets(manager, targetCriteria, context.thisCard,
                                        context.actingCard, context.targetCard);
    for (const CardScript* target : targets) candidates.push_back(target->rawCardData);
  } else {
    for (const RawCardScript* card : GameContent::Get().cardCollection.cardLibrary) {
      if (RawCardScript::CheckIfRawCardMeetsCriteria(card, targetCriteria))
        candidates.push_back(card);
    }
  }
  return PickOne(manager, candidates);
}

}  // namespace sb
