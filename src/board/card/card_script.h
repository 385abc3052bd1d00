// One card of one battle, from the deck to the graveyard; a warlord is one too. A routine changes
// the state of the rules in its first step, and the animation follows.
#pragma once

#include <string>
#include <vector>

#include "board/card/card_state.h"
#include "cards/model/damage_info.h"
#include "cards/model/entity_script.h"
#include "engine/scene/node.h"

namespace sb {

class BattleManager;
struct ActiveAbility;

class CardScript : public EntityScript {
 public:
  BattleManager* manager = nullptr;
  CardStateOptions cardState = CardStateOptions::inDeck;
  int uniqueInGameID = 0;

  bool hasActiveAbility = false;
  int activeAbilityCost = 0;
  int activeAbilityChosen = 0;

  bool canAct = false;       // A unit that may attack or use its ability now.
  bool canBePlayed = false;  // A hand card that may be played now.
  Vec2 originalPosInPlay{0, 0};

  // Set-up and life cycle.

  void SetRawCardData(const RawCardScript* card, bool setCardImage);
  void CardSetup(bool isPlayer, CardArmy mainArmy);
  void SetAsPlayer(bool isPlayer, CardArmy army);
  void SetupWarlordActiveAbility(int abilityChosenIndex);
  void HideWarlordActiveAbilityForTutorial() { hasActiveAbility = false; }
  void SetAsHero(Vec2 pos, float newScale);
  void SetAsDeck(Vec2 pos, float newScale, int indexInDeck);
  void SetAsCemetery(int indexInCemetery);
  void SetAsUnitInPlay();
  void SetStateInHand();
  void SetStateAsMulligan(bool toBeDiscarded);
  void CardWaitingToBePlayed();
  void ChangeOwner();
  void ResetToValuesInHand();
  void UpdateMinionInPlayPosition(Vec2 pos);

  // Questions.

  static bool IsInHandState(CardStateOptions chosenState);
  bool IsInHand() const { return IsInHandState(cardState); }
  bool IsInPlay() const {
    return cardState == CardStateOptions::inPlay || cardState == CardStateOptions::inPlayAttacking;
  }
  bool IsBlocker() const;
  bool mightAct() const;
  bool CanAttackNow() const;
  bool CanUseAbilityNow() const;
  int GetCurrentDamage() const { return currentMaxHealth - currentHealth; }
  bool ContainsExtrinsicEffectFrom(const CardScript* enchantingCard) const;
  // Whether AddEffect would put the effect on this card. An aura asks before it is queued.
  bool AcceptsEffect(const CardEffect& effect) const;
  // Null when the definition lists none.
  const ActiveAbility* GetActiveAbility() const;
  std::string GetDescText() const;
  float GetValueInPlay() const;
  bool HasSpecialAttackScoring() const;

  // Readiness and active abilities.

  void ActivateMinion(bool isPlayerTurn);
  void ActivateCard(bool activateY);
  void SetupActiveAbility();
  void CancelActiveAbility();
  void UsedActiveAbility();
  void DisplayingActiveAbility();
  void StopDisplayingActiveAbility();

  // Journeys between deck, hand, board and graveyard.

  Routine DrawCard(Vec2 pos, float newScale, float timeToDraw);
  Routine ReturnToDeckAnim(Vec2 pos, float newScale, float timeToMove);
  Routine CreateCardInGame(float newScale, Vec2 newPosition, float newRotation, float timeToDraw);
  Routine TransformUnitInPlayToCard();
  Routine PlayEnemyCard();
  Routine ShowCardInCenter(float stepTime);
  void StopShowingCardInHand();
  void MoveIntoFieldFromHand();
  void OutFromPlayingAreaAnim();
  void MoveBackToHand();
  Routine DissolveWholeCard(float time, bool dissolveY);
  Routine MinionPlayedIntoField(float delay, int unitInPlayCounter, bool isHeroTransform);
  Routine HeroLandIntoField(bool showStats);
  Routine NonTargetSpellPlayed(float delay);
  void TargetedSpellPlayed(CardScript* actingCard, CardScript* targetCard);
  Routine SendToCemetery();
  Routine DestroyCard();

  // Attack, damage and death.

  void SetupAttack(bool clickBasedTargeting);
  Routine CancelAttack();
  Routine AttackAnim(Vec2 pos);
  Routine BerserkAttackAnim(Vec2 intermediateTargetPos);
  Vec2 GetIntermediateBerserkAttackPos(Vec2 initalTargetPos) const;
  Routine RangedAttackAnim(Vec2 pos);
  void ReceiveAttackAnim(Vec2 pos, const CardScript* attacker);
  DamageInfo GetAdjustedDamage(DamageInfo grossDamage) const;
  Routine ReceiveDamage(DamageInfo damageInfo);
  void SetAsUnitDestroyed();
  Routine MinionDeath(bool skipDeathSound);

  // Effects and conditions.

  Routine Heal(HealInfo healInfo);
  Routine AddEffect(CardEffectPtr newEffect);
  Routine RemoveEffect(CardEffectPtr removedEffect);
  Routine ChangeBaseAttack(int newAttack);
  Routine ChangeMaxHealth(int newHealth);
  Routine Ensnare();
  Routine RemoveStealth();
  std::vector<CardEffectPtr> GetAndRemoveCostEffects();

  // What happens in the battle, passed on to the rules of the card and of a warlord's trait.

  void OnTurnStart(bool playerTurn);
  void OnTurnEnd(bool playerTurn);
  void UpdateWhileInPlay(bool unitJustSummoned);
  void ResolveCardPlayed(CardScript* cardPlayed, CardScript* targetCard);
  void ResolveActiveAbilityPlayed(CardScript* actingCard, CardScript* targetCard);
  void ResolveDrawCard(CardScript* drawedCard, bool drawnByPlayer);
  void ResolveDamageDealt(CardScript* damagedCard, DamageInfo damageInfo);
  void ResolveUnitAttacked(CardScript* actingCard, CardScript* targetCard);
  // True when this is the dead card and its backlash has fired.
  bool ResolveDeadCard(CardScript* deadCard);
  void ReactToUnitDisenchanted(CardScript* disenchantedCard);
  void RemoveFromGameCard(CardScript* removedCard);

  // The look.

  void SetObjectVisibility(CardStateOptions newState);
  void SetSortingLayer(SortingLayer layer);
  void SetSortingOrder(int newOrder);
  void ChangeLayer(int newLayer);
  void SetColliderInHand(int handSize);
  void UpdateFigures();
  void DisplayWarlordAbilityIcon();
  void HideEnchantedAura();
  void ShowAsPotentialTarget(bool showY, bool changeSize);
  Routine ActivateTraitAnim(DefinedTrait trait);
  Routine ActivateIconAnim(float animTime);
  Routine PlayActiveAbilityAnim(float animTime);
  Routine PlayGrowthAnim();
  Routine TutorialIconAnim(bool isHealth);
  void ShowManaCostAura();
};

// A card without a definition yet, switched on.
CardScript* BuildBattleCard(Node* parent, BattleManager* manager);

}  // namespace sb
