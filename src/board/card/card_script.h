// One card of one battle, from the deck to the graveyard; a warlord is one too. A routine changes
// the state of the rules in its first step, and the animation follows. Whatever undoes a state does
// so only if the card is still in it: the card may have died or been discarded meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/card/card_state.h"
#include "cards/faces/card_face.h"
#include "cards/model/damage_info.h"
#include "cards/model/entity_script.h"
#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

class BattleManager;
class CardAbilityFrames;
class Collider;
struct ActiveAbility;
struct VarsGlobal;

class CardScript : public EntityScript, public CardFace {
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

  Collider* cardCollider = nullptr;
  Node* mulliganIcon = nullptr;
  CardAbilityFrames* abilityFrames = nullptr;  // Null unless the card is on the board.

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
  // Where a card of the hand is drawn while it is shown enlarged, whether it is shown or not.
  Rect AreaShownInHand() const;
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
  void WakeUp();  // Ends summon sickness.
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
  void GoToCemetery();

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
  void SetColliderNotInHand();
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

 private:
  const VarsGlobal& Vars() const;
  bool IsHero() const { return cardType() == CardTypeOptions::hero; }
  bool IsUnit() const;
  Vec2 ArtPosition() const;
  void PlayEffect(Effect effect) const;

  // card_setup.cpp
  void TakeValuesFromDefinition();
  void CreateAbilityFrames();
  void DestroyAbilityFrames();
  void StopAnimsInPlay();

  // card_readiness.cpp
  bool MayActInState(bool alsoWhileAimingAbility) const;

  // card_movement.cpp
  void TurnCardAround(float timeToDraw, float delay);
  void FinishCardDrawRotation(float timeToDraw);
  Routine FlyTo(Vec2 pos, float newScale, float seconds);
  void ArriveFromOutsideDeck();
  void SettleInHand();

  // card_playing.cpp
  void UndoDissolve(float minionSeconds);
  void DissolveMinionCard(float timeToDissolve, bool dissolveY);
  void FadeFrame(float alpha, float seconds);
  void FadeBody(float alpha, float seconds, bool withStats = true);
  void TransformMinionFrame(bool handToBattle);
  Routine PlayKeywordEntrances();

  // card_input.cpp
  void OnPointerEnter() override;
  void OnPointerOver() override;
  void OnPointerLeave() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerReleaseOver() override;
  void OnPointerRelease() override;
  void ToggleMulligan();
  bool MayStartAttack() const;
  void ShowCardInHand();
  void ShowKeywordBoxes();
  void HideKeywordBoxes();
  bool TryStartHandDrag(Vec2 from);
  void StartMovingFromHand(Vec2 clickPos, bool clickBasedTargeting);
  Routine WatchForHandDrag();
  Routine WatchForLongPress();

  // card_combat.cpp and card_health.cpp
  float BaseScale() const;
  float RestingScale() const;
  Routine PrepareAttack(bool attackingY);
  Routine AfterAttack();
  void LandOnGround(bool addGroundCrash);
  void ShakeCam();
  void ShowImpact(Vec2 pos);
  Vec2 GetEnemyCornerPos(Vec2 pos) const;
  void CheckIfDead();

  // card_effects.cpp and card_conditions.cpp
  void AddStats(const CardEffectPtr& effect);
  void AddTrait(const CardEffectPtr& effect);
  void SwapStats(const CardEffectPtr& effect);
  void TakeOff(const CardEffectPtr& effect);
  void TakeOffAll(const std::function<bool(const CardEffect&)>& matches);
  void TakeOffTraitEffects(BuffType type, DefinedTrait trait);
  void TakeOffAurasOf(const CardScript* source);
  void QueueRemoval(CardEffectPtr effect);
  void SetBaseAttack(int newAttack);
  void SetMaxHealth(int newHealth);
  int HealthFromAuras() const;
  void ShowEnchantment();
  bool ActivateEnchantAnim() const;
  void RemoveTrait(DefinedTrait trait);
  void LoosenRoot(bool ownTurn);
  void ExpireAtTurnStart(bool playerTurn);
  void TriggerGrowth();
  void RemoveCondemn();
  void Disenchant();

  // card_icons.cpp and card_figures.cpp
  bool HasAbilityIcon() const;
  Routine DisplayAbilityIcon();
  void HideAbilityIcon();
  void UpdateTraitIcons();
  Routine ShowHaste();
  void ShowCondemned();
  void UpdateUnitLight();
  void UpdateHealthText();
  void UpdateAttackText();
  void UpdateCostText();
  void SetFigure(Text* figure, Tween& bump, std::string value, TextStyle style);

  bool showingAsPotentialTargetFlag = false;
  bool displayingAbilityFlag = false;  // The skill panel shows this unit's ability.
  bool selectedFlag = false;           // The pointer went down on this unit and is still down.
  bool inPlayClickFlag = false;        // The same, and it has not left the unit.
  bool mouseDownLock = false;          // This hover or touch has shown the card already.
  bool pointerCameOnFlag = false;      // The pointer has moved since it lay over this card.
  Vec2 lastClickPos{0, 0};
  Vec2 originalPosInHand{0, 0};
  float originalRotInHand = 0;
  int lastCardsInHandCount = 0;

  Ref<Node> playCardAnim;
  Ref<Node> condemnActiveAnim;
  RoutineHandle spellDissolve;
  Tween frameFade, bodyFade, dissolveShrink;
  Tween healthTween, attackTween, costTween;
};

// A card without a definition yet, switched on.
CardScript* BuildBattleCard(Node* parent, BattleManager* manager);

}  // namespace sb
