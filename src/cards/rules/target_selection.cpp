// Which cards a step acts on, and whether the board lets it run.
#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_manager.h"
#include "cards/rules/comparisons.h"
#include "cards/rules/standard_ability_logic.h"

namespace sb {
namespace {

using Step = StandardAbilityLogic;

// Turns a missing card into an empty list, so that no null pointer gets into a list of targets.
CardList Just(CardScript* card) { return card ? CardList{card} : CardList{}; }

// Translates friendly and enemy, as the rule's card sees them, into the player's and the enemy's
// side. For a card of the enemy, ownSide is false, so friendlyUnits alone gives ofPlayer false and
// ofEnemy true.
CardList Candidates(const BattleManager& manager, const TargetCriteria& criteria, bool ownSide,
                    CardScript* targetCard) {
  const bool ofPlayer = ownSide ? criteria.friendlyUnits : criteria.enemyUnits;
  const bool ofEnemy = ownSide ? criteria.enemyUnits : criteria.friendlyUnits;
  const bool minions = criteria.includeMinions;
  const bool buildings = criteria.includeBuildings;
  switch (criteria.targetsAffected) {
    case TargetsAffected::allFiltered:
      return manager.GetUnitsInPlayList(criteria.includeHero, minions, buildings, ofPlayer,
                                        ofEnemy);
    case TargetsAffected::inHandFiltered:
      return manager.GetCardsInHandList(minions, buildings, criteria.includeSpells, ofPlayer,
                                        ofEnemy);
    case TargetsAffected::inCemeteryFiltered:
      return manager.GetCardsInCemetery(minions, buildings, criteria.includeSpells, ofPlayer,
                                        ofEnemy);
    // The side and type flags are not looked at here; the target still has to pass IsEligible.
    case TargetsAffected::targetIfMeetsCriteria: return Just(targetCard);
    default: return {};
  }
}

// Self and target are told apart by pointer, similar cards by their shared definition. So
// excludeSimilarCards also drops the rule's own card, even with includeSelf set.
bool IsEligible(BattleManager& manager, const TargetCriteria& criteria, CardScript* card,
                const CardScript* thisCard, const CardScript* targetCard) {
  if (card == thisCard && !criteria.includeSelf) return false;
  if (card == targetCard && criteria.excludeTargetted) return false;
  // cardTarget works as a filter rather than an order: what is left is the target, if it was among
  // the candidates, or nothing when there is no target.
  if (card != targetCard && criteria.targetSelectMethod == TargetSelectMethod::cardTarget)
    return false;
  if (criteria.excludeSimilarCards && card->rawCardData == thisCard->rawCardData) return false;
  return Step::MeetsTraitCriteria(manager, card, criteria) &&
         Step::MeetsRaceCriteria(card, criteria) &&
         Step::MeetsAttackCriteria(thisCard, card, criteria) &&
         Step::MeetsHealthCriteria(thisCard, card, criteria) &&
         Step::MeetsSpecificCardCriteria(card->rawCardData, criteria);
}

// Puts the cards to keep at the front, in the order in which they are picked.
void BringPicksForward(BattleManager& manager, const TargetCriteria& criteria, CardList& cards) {
  // Runs only when there are more cards than maxTargets. The sorts are stable, so cards with equal
  // figures keep their order in the list and the earlier one is picked.
  switch (criteria.targetSelectMethod) {
    case TargetSelectMethod::highestAttack:
      std::ranges::stable_sort(cards, std::greater(), &CardScript::currentAttack);
      break;
    case TargetSelectMethod::highestValueInPlay:
      std::ranges::stable_sort(cards, std::greater(), &CardScript::GetValueInPlay);
      break;
    case TargetSelectMethod::lowestValueInPlay:
      std::ranges::stable_sort(cards, std::less(), &CardScript::GetValueInPlay);
      break;
    case TargetSelectMethod::lastAdded: std::ranges::reverse(cards); break;
    default:
      // Draws without repeats: each pick moves to the front of the pool and the pool then shrinks
      // by one. From A B C D with two to take, a draw of 2 gives C A B D, and a draw of 1 from A B
      // D then gives C B A D, so C and B are kept. The pool cannot run empty, as maxTargets is
      // below the number of cards.
      for (int taken = 0; taken < criteria.maxTargets; ++taken) {
        const auto pool = cards.begin() + taken;
        const auto pick = pool + manager.GetRandomInt(0, Count(cards) - taken);
        std::rotate(pool, pick, pick + 1);
      }
  }
}

}  // namespace

// The values handled in this first switch skip the filters and maxTargets. The rest need thisCard,
// whose side and definition are read.
CardList StandardAbilityLogic::GetTargets(BattleManager& manager, const TargetCriteria& criteria,
                                          CardScript* thisCard, CardScript* actingCard,
                                          CardScript* targetCard) {
  switch (criteria.targetsAffected) {
    case TargetsAffected::self: return Just(thisCard);
    case TargetsAffected::target: return Just(targetCard);
    case TargetsAffected::abilityOwner:
      Log::Error("The acting card stands in for an ability's owner");
      [[fallthrough]];
    case TargetsAffected::attacker:
    case TargetsAffected::actingCard: return Just(actingCard);
    case TargetsAffected::any: return manager.GetAllCardsInPlay();
    default: break;
  }

  CardList cards = Candidates(manager, criteria, thisCard->isPlayer, targetCard);
  std::erase_if(cards, [&](CardScript* card) {
    return !IsEligible(manager, criteria, card, thisCard, targetCard);
  });
  // The limit comes after the filter, so that ineligible cards take up no place. With two eligible
  // cards and a limit of three, both stay in list order and no random number is drawn.
  if (criteria.maxTargets > 0 && criteria.maxTargets < Count(cards)) {
    BringPicksForward(manager, criteria, cards);
    cards.resize(criteria.maxTargets);
  }
  return cards;
}

// Leans on the defaults for the rest: cards in play, a random pick, and the rule's own card left
// out.
TargetCriteria StandardAbilityLogic::GetRandomFriendlyMinionCriteria() {
  TargetCriteria criteria;
  criteria.friendlyUnits = true;
  criteria.includeMinions = true;
  criteria.maxTargets = 1;
  return criteria;
}

bool BoardAnalysis::MeetsCriteria(BattleManager& manager, const BoardCriteria& criteria,
                                  CardScript* thisCard, CardScript* actingCard,
                                  CardScript* targetCard) {
  // The flag equals isPlayer when the turn belongs to the side of the rule's card, so playerTurn
  // is seen from that card too.
  if (!CoversTurn(criteria.playerTurn, manager.playerTurnFlag == thisCard->isPlayer)) return false;
  // With any as the counted group the condition holds without a count; it does not mean counting
  // the cards in play.
  if (criteria.countCriteria.targetsAffected == TargetsAffected::any ||
      criteria.triggerIf == StatFilterOptions::NotApplicable)
    return true;

  // The count obeys maxTargets as well: with a limit of 2, five matching cards count as 2. A
  // random limit also draws numbers, although just the size of the list is used.
  const CardList counted =
      Step::GetTargets(manager, criteria.countCriteria, thisCard, actingCard, targetCard);
  if (criteria.triggerIf == StatFilterOptions::EqualOrLowerToThisUnitAttack) {
    Log::Error("{} cannot compare a count by {}", thisCard->cardName(), criteria.triggerIf);
  }
  return Compares(Count(counted), criteria.triggerIf, criteria.referenceValue);
}

int BoardAnalysis::GetManaLeft(BattleManager& manager, bool isPlayer) {
  return manager.GetPlayerManager(isPlayer)->unusedMana;
}

}  // namespace sb
