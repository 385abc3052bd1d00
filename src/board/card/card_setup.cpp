// Setting a card up from its definition, and the plain changes of its state.
#include "battle/battle_manager.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "cards/support_methods.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"

namespace sb {

using enum CardStateOptions;

const VarsGlobal& CardScript::Vars() const { return manager->globalVars; }
bool CardScript::IsUnit() const { return SupportMethods::IsUnitType(cardType()); }
Vec2 CardScript::ArtPosition() const { return cardImage->WorldPosition(); }
void CardScript::PlayEffect(Effect effect) const { SpawnEffect(effect, ArtPosition()); }

// A card in state drawing or in either mulligan state does not count as in hand, so
// CardWaitingToBePlayed leaves it alone.
bool CardScript::IsInHandState(CardStateOptions chosenState) {
  return chosenState == inHand || chosenState == waitingToBePlayed ||
         chosenState == inHandShowing || chosenState == inHandMoving ||
         chosenState == inHandPlaying || chosenState == inHandJustCreated;
}

// Must run before CardSetup, which reads the definition through rawCardData. Only the pointer is
// kept, so the definition has to outlive the card's use of it.
void CardScript::SetRawCardData(const RawCardScript* card, bool setCardImage) {
  rawCardData = card;
  node->name = card->uniqueId;
  // The flag alone is not enough: with an empty list, front() below would have nothing to return.
  hasActiveAbility = card->hasActiveAbility && !card->activeAbilities.empty();
  if (hasActiveAbility) {
    activeAbilityChosen = 0;
    activeAbilityCost = card->activeAbilities.front().manaCost;
  }
  ShowDefinition(*card, manager->cardSprites);
  // The text depends on activeAbilityChosen, so it is built only after the index has been put back
  // to the first ability.
  ShowDescription(GetDescText());
  ShowArt(*card, manager->cardSprites, setCardImage);
  cardImage->SetScale(card->cardType == CardTypeOptions::hero && card->nonHeroSprite ? 0.88f : 1);
}

std::string CardScript::GetDescText() const {
  return rawCardData->GetLocalizedCombinedCardDesc(activeAbilityChosen);
}

void CardScript::CardSetup(bool isPlayer, CardArmy mainArmy) {
  SetAsPlayer(isPlayer, mainArmy);
  TakeValuesFromDefinition();
  TransformMinionFrame(false);
}

void CardScript::SetAsPlayer(bool isPlayer, CardArmy army) {
  this->isPlayer = isPlayer;
  cardBackIcon->SetPicture(manager->cardSprites.GetArmyIconSprite(army));
}

// Current and maximum health both take the definition's maximum, so damage starts at zero: a card
// at 3 of 7 whose definition says 5 becomes 5 of 5. The root state and the list of effects are not
// touched here; ResetToValuesInHand clears those itself.
void CardScript::TakeValuesFromDefinition() {
  const RawCardScript& card = *rawCardData;
  currentMaxHealth = currentHealth = card.maxHealth;
  currentBaseAttack = card.attack;
  attacksThisTurn = 0;
  disenchanted = false;

  showCustomAbility = card.showCustomAbilityIcon();
  backlash = card.actsOnBacklash;
  berserk = card.berserk();
  block = card.block();
  bloodLink = card.bloodLink();
  bodyguard = card.bodyguard();
  cantAttack = card.cantAttack();
  condemned = card.condemned();
  covert = card.covert();
  coward = card.coward();
  fear = card.fear();
  fearless = card.fearless();
  flying = card.flying();
  growth = card.growth();
  haste = card.haste();
  invulnerable = card.invulnerable();
  magicResistance = card.magicResistance();
  ranged = card.ranged();
  stealth = card.stealth();
  tainted = card.tainted();
}

// Effects are dropped for every kind of card, but only units have stats and traits to take back;
// any other card just gets its cost text refreshed.
void CardScript::ResetToValuesInHand() {
  activeEffects.clear();
  StopAnimsInPlay();
  if (!IsUnit()) return UpdateCostText();

  TakeValuesFromDefinition();
  // These two have no counterpart in the definition, so TakeValuesFromDefinition does not reset
  // them.
  root = waitToMissRootedTurn = false;
  hasActiveAbility = rawCardData->hasActiveAbility;
  // Makes art and frame opaque again, whatever alpha an earlier fade left them with.
  cardImage->SetAlpha(1);
  minionFrame->SetAlpha(1);
  UpdateFigures();
  if (abilityFrames) abilityFrames->HideAll();
}

// An index outside the list switches the ability off and leaves the chosen index and the cost as
// they were. With two abilities, index 1 takes the second one's cost, while index 2 only clears
// the flag.
void CardScript::SetupWarlordActiveAbility(int abilityChosenIndex) {
  hasActiveAbility = HasIndex(rawCardData->activeAbilities, abilityChosenIndex);
  if (!hasActiveAbility) return;
  activeAbilityChosen = abilityChosenIndex;
  activeAbilityCost = rawCardData->activeAbilities[abilityChosenIndex].manaCost;
}

void CardScript::SetAsHero(Vec2 pos, float newScale) {
  // The frames come first because SetObjectVisibility, reached through SetAsUnitInPlay, hides them
  // and lines them up with the art only if they exist.
  CreateAbilityFrames();
  SetAsUnitInPlay();
  node->SetWorldPosition(pos);
  node->SetScale(newScale);
  originalPosInPlay = pos;
  // Picks its shape by cardState, so it has to follow SetAsUnitInPlay.
  SetColliderNotInHand();
  SetSortingLayer(SortingLayer::Elements);
  SetSortingOrder(0);
}

void CardScript::SetAsDeck(Vec2 pos, float newScale, int indexInDeck) {
  cardState = inDeck;
  SetObjectVisibility(inDeck);
  // Each card is shifted by one more step than the card before it, which gives the pile its
  // visible thickness.
  node->SetWorldPosition({pos.x - Vars().inDeckOffsetPerCard * indexInDeck, pos.y});
  node->SetRotation(0);
  node->SetScale(newScale);
  SetSortingLayer(SortingLayer::Elements);
  // Orders rise with the index: card 0 gets 11 and card 3 gets 14, which SetSortingOrder turns
  // into 110 and 140.
  SetSortingOrder(indexInDeck + 11);
  SetColliderNotInHand();
}

void CardScript::SetAsUnitInPlay() {
  cardState = inPlay;
  SetObjectVisibility(inPlay);
}

void CardScript::SetStateInHand() {
  // A late call must not bring a card back from the graveyard.
  if (cardState != inCemetery) cardState = inHand;
}

void CardScript::SetStateAsMulligan(bool toBeDiscarded) {
  // The state is set before the collider, which takes the mulligan shape because of it.
  cardState = toBeDiscarded ? inMulliganDiscarded : inMulliganSelected;
  SetColliderNotInHand();
}

void CardScript::CardWaitingToBePlayed() {
  // Any of the hand states may change to waiting, even a card being moved; a card that has left
  // the hand keeps its state.
  if (IsInHand()) cardState = waitingToBePlayed;
}

void CardScript::ChangeOwner() {
  isPlayer = !isPlayer;
  // Haste spares the unit the wait under its new owner, but not once it has been disenchanted:
  // haste with disenchanted set still gives summon sickness.
  summonSickness = !haste || disenchanted;
  // Only the side whose turn it is gets readied after an action.
  canAct = false;
  if (abilityFrames) abilityFrames->HideGlows();
}

// Records the resting place without moving the node there; only the rotation is applied at once.
void CardScript::UpdateMinionInPlayPosition(Vec2 pos) {
  originalPosInPlay = pos;
  node->SetRotation(0);
}

void CardScript::CreateAbilityFrames() {
  // Repeated calls keep the frames already built.
  if (!abilityFrames) abilityFrames = BuildCardAbilityFrames(node, manager->cardSprites);
}

void CardScript::DestroyAbilityFrames() {
  // The member is nulled before the node is destroyed, so nothing can reach the old frames through
  // it, and a second call finds nothing to destroy.
  if (abilityFrames) std::exchange(abilityFrames, nullptr)->node->Destroy();
  // Both flags describe what the frames were showing, so they end with them.
  showingAsPotentialTargetFlag = displayingAbilityFlag = false;
}

void CardScript::StopAnimsInPlay() {
  if (abilityFrames) abilityFrames->summonSicknessAnim->SetActive(false);
  if (condemnActiveAnim) condemnActiveAnim->Destroy();
}

}  // namespace sb
