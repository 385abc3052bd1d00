// What the rules of cards ask for becomes a queued action here. Nothing is resolved meanwhile.
#include "base/log.h"
#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"

namespace sb {
namespace {

using Type = BattleActionType;

// Goes into timeAtStartPos. The cast animation starts and ends on the same hero, so this is how
// long it stays there.
constexpr float kCastSpellSeconds = 1.5f;

// Takes the action by value, so callers can build theirs as a const and still get back a guarded
// copy. The flag and the caster travel with the action; this function does not test whether the
// caster is in play.
BattleAction WithCaster(BattleAction action, bool checkIfCasterInPlay, CardScript* caster) {
  action.GuardByCaster(checkIfCasterInPlay, caster);
  return action;
}

}  // namespace

// Names a side and no card, so which card is drawn stays open until the action is resolved. One
// call stands for one draw: FillInitialPlayerHand queues a hand of 3 by calling this three times.
void BattleManager::AddDrawCard(bool isPlayer, ActionPriority priority, bool checkIfCasterInPlay,
                                CardScript* casterCard) {
  const BattleAction action{.actionType = Type::drawCard, .isPlayer = isPlayer};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// The targets are settled by the caller when the action is queued: a unit that enters play while
// the action waits is not added to the list. An empty list is queued like any other.
void BattleManager::DealMultiDamage(DamageInfo damageInfo, CardList targetList,
                                    ActionPriority priority, bool checkIfCasterInPlay,
                                    CardScript* casterCard) {
  // Designated initialisers must keep the order in which BattleAction declares its fields, here
  // and in every other action built this way. A field set out of turn does not compile.
  const BattleAction action{.actionType = Type::doMultiDamage,
                            .multiTargetCard = std::move(targetList),
                            .damageInfo = damageInfo};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// actingCard is recorded as the source of the healing, while casterCard serves the guard alone;
// the two may differ.
void BattleManager::HealOneCharacter(CardScript* actingCard, CardScript* targetCard,
                                     int healingValue, ActionPriority priority,
                                     bool checkIfCasterInPlay, CardScript* casterCard,
                                     HealType healType) {
  // The amount is written twice, as actionValue and inside healInfo. A change to one has to be
  // made to the other, or readers of the two fields will disagree.
  const BattleAction action{.actionType = Type::heal,
                            .actingCard = actingCard,
                            .targetCard = targetCard,
                            .actionValue = healingValue,
                            .healInfo = {actingCard, healingValue, healType}};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// Unlike the plain enqueuing methods, this one tests and marks the card at once and then queues
// two actions for it. The target must not be null, as it is dereferenced straight away.
void BattleManager::DestroyUnit(CardScript* targetCard, ActionPriority priority) {
  if (!targetCard->IsInPlay()) {
    return Log::Warning("Cannot destroy {}, which is {}", targetCard->cardName(),
                        targetCard->cardState);
  }
  // An invulnerable unit is passed over without a log line: it gets no mark, no backlash and no
  // death action.
  if (targetCard->currentInvulnerable()) return;

  // The mark is set now, while the backlash and the death still wait in the queue. It comes after
  // both checks, so a unit that is refused keeps its state.
  targetCard->SetAsUnitDestroyed();
  // The backlash takes its priority from globalVars and the death takes the caller's, so a caller
  // can move the death without moving the backlash. In both actions the dying unit is the
  // actingCard, and targetCard stays unset.
  AddAutoActionToQueue({.actionType = Type::backLash, .actingCard = targetCard},
                       globalVars.backLashPriority);
  AddAutoActionToQueue({.actionType = Type::minionDeath, .actingCard = targetCard}, priority);
}

// The effect is moved into the action, but the action is const and is then copied by WithCaster.
// CardEffectPtr therefore has to stay copyable; a unique_ptr would not compile here.
void BattleManager::AddEffect(CardScript* targetCard, CardEffectPtr newEffect,
                              ActionPriority priority, bool checkIfCasterInPlay,
                              CardScript* casterCard) {
  const BattleAction action{
      .actionType = Type::addEffect, .targetCard = targetCard, .cardEffect = std::move(newEffect)};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// Aimed at a side and not at particular cards. The action records nothing about what that hand
// holds at the moment of queueing.
void BattleManager::AddHandEffect(bool isPlayer, std::shared_ptr<HandEffect> newEffect,
                                  ActionPriority priority, bool checkIfCasterInPlay,
                                  CardScript* casterCard) {
  const BattleAction action{
      .actionType = Type::addHandEffect, .isPlayer = isPlayer, .handEffect = std::move(newEffect)};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// The action carries the target and the guard, with no duration or strength. The target's state is
// not looked at here.
void BattleManager::AddEnsnare(CardScript* targetCard, ActionPriority priority,
                               bool checkIfCasterInPlay, CardScript* casterCard) {
  const BattleAction action{.actionType = Type::ensnare, .targetCard = targetCard};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// Takes no caster, so the action goes in without GuardByCaster, as do the other methods here that
// lack the two guard parameters.
void BattleManager::DisenchantUnit(CardScript* disenchantedCard, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::disenchantUnit, .targetCard = disenchantedCard},
                       priority);
}

// The buff belongs to a side, so no card is recorded, neither as target nor as source.
void BattleManager::AddManaBuff(bool isPlayer, const ManaBuff& manaBuff, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::manaBuff, .isPlayer = isPlayer, .manaBuff = manaBuff},
                       priority);
}

// summonedCard is the raw data of a card, not a unit on the board: this call creates no
// CardScript. The caller picks the position beforehand, and it is queued as given.
void BattleManager::AddSummonUnit(const RawCardScript* summonedCard, Vec2 summonPos, bool isPlayer,
                                  ActionPriority priority, bool checkIfCasterInPlay,
                                  CardScript* casterCard) {
  const BattleAction action{.actionType = Type::summonUnit,
                            .isPlayer = isPlayer,
                            .targetPosition = summonPos,
                            .newCardData = summonedCard};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// Like AddSummonUnit it queues raw data as newCardData, but together with the existing card that
// is to be changed.
void BattleManager::AddTransformCard(CardScript* targetCard,
                                     const RawCardScript* transformedIntoCard,
                                     ActionPriority priority, bool checkIfCasterInPlay,
                                     CardScript* casterCard) {
  // Invulnerability is judged at the time of the call, and such a target drops the request without
  // a log line. A null target skips the test, which would otherwise dereference it, and is still
  // queued.
  if (targetCard && targetCard->currentInvulnerable()) return;
  const BattleAction action{.actionType = Type::transformUnit,
                            .targetCard = targetCard,
                            .newCardData = transformedIntoCard};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// The two positions are the ends of the card's path: createAtPos becomes startPosition and
// moveToPos becomes targetPosition. Swapping them would send the card the wrong way.
void BattleManager::AddNewCardToHand(const RawCardScript* createdCard, bool isPlayer,
                                     Vec2 createAtPos, Vec2 moveToPos, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::createHandCard,
                        .isPlayer = isPlayer,
                        .startPosition = createAtPos,
                        .targetPosition = moveToPos,
                        .newCardData = createdCard},
                       priority);
}

// The side comes from targetPlayer and is not read from the card, so the caller decides which hand
// is meant.
void BattleManager::AddRecallToHand(CardScript* recalledCard, bool targetPlayer,
                                    ActionPriority priority, bool checkIfCasterInPlay,
                                    CardScript* casterCard) {
  const BattleAction action{
      .actionType = Type::recallToHand, .isPlayer = targetPlayer, .targetCard = recalledCard};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// The card is fixed when the action is queued, so a random discard has to be drawn by the caller
// first.
void BattleManager::AddDiscardFromHand(CardScript* discardedCard, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::discardFromHand, .targetCard = discardedCard},
                       priority);
}

// isPlayer is not set for this action; the sides concerned can be told only from the two cards.
void BattleManager::AddStealFromHand(CardScript* stolenCard, CardScript* actingCard,
                                     ActionPriority priority) {
  AddAutoActionToQueue(
      {.actionType = Type::stealFromHand, .actingCard = actingCard, .targetCard = stolenCard},
      priority);
}

// Records the minion alone. Unlike AddStealFromHand, it keeps no acting card.
void BattleManager::AddStealMinion(CardScript* stolenCard, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::stealMinion, .targetCard = stolenCard}, priority);
}

// The pair travels in multiTargetCard, the field that DealMultiDamage uses for its targets, with
// minion1 first and minion2 second. targetCard stays unset.
void BattleManager::AddExchangeMinions(CardScript* actingCard, CardScript* minion1,
                                       CardScript* minion2, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::exchangeMinion,
                        .actingCard = actingCard,
                        .multiTargetCard = {minion1, minion2}},
                       priority);
}

// Queues the CardScript itself, where AddSummonUnit queues raw card data.
void BattleManager::CopyUnitInCemetery(CardScript* targetCard, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::copyUnitInCemetery, .targetCard = targetCard},
                       priority);
}

// Despite their names, startPos and endPos are nodes, stored as startParent and endParent.
// waitForAnim is passed along with the action; this call returns without waiting.
void BattleManager::AddCardAnim(const AnimInfo& animInfo, Node* startPos, Node* endPos,
                                bool waitForAnim, ActionPriority priority, bool checkIfCasterInPlay,
                                CardScript* casterCard) {
  const BattleAction action{.actionType = Type::playAnim,
                            .waitForAnim = waitForAnim,
                            .animInfo = animInfo,
                            .startParent = startPos,
                            .endParent = endPos};
  AddAutoActionToQueue(WithCaster(action, checkIfCasterInPlay, casterCard), priority);
}

// Plays the spell animation of the side's own warlord in place: the anchor and the image node are
// the same for start and end, so nothing travels. The prefab comes from the warlord's raw data,
// while the sound is the same default for both sides. It is queued with waitForAnim set and
// without a caster.
void BattleManager::PlayCastSpellAnim(bool isPlayer, ActionPriority priority) {
  const CardScript* hero = GetHero(isPlayer);
  const PositionOption anchor = isPlayer ? PositionOption::friendlyHero : PositionOption::enemyHero;
  const AnimInfo anim{.animPrefab = hero->rawCardData->nonTargetedSpellAnim,
                      .startPosOption = anchor,
                      .endPosOption = anchor,
                      .timeAtStartPos = kCastSpellSeconds,
                      .soundAsset = SoundSupport::GetBattleSoundAsset(
                          &GameContent::Get().soundCollection, BattleSounds::DefaultSpellCast),
                      .dontKillAfterPause = true};
  AddCardAnim(anim, hero->cardImage, hero->cardImage, true, priority);
}

// The card goes in as actingCard, and the caller chooses whether the animation is to be waited
// for.
void BattleManager::PlayIconAnim(CardScript* card, bool waitForAnim, ActionPriority priority) {
  AddAutoActionToQueue(
      {.actionType = Type::abilityIconAnim, .actingCard = card, .waitForAnim = waitForAnim},
      priority);
}

// Offers no waitForAnim choice, unlike the icon and active ability animations; the field keeps its
// default.
void BattleManager::PlayGrowthAnim(CardScript* card, ActionPriority priority) {
  AddAutoActionToQueue({.actionType = Type::growthAnim, .actingCard = card}, priority);
}

// Built just like PlayIconAnim; the action type alone tells the two apart.
void BattleManager::PlayActiveAbilityAnim(CardScript* card, bool waitForAnim,
                                          ActionPriority priority) {
  AddAutoActionToQueue(
      {.actionType = Type::playActiveAbilityAnim, .actingCard = card, .waitForAnim = waitForAnim},
      priority);
}

// The priority is not left to the caller: it is instantPriority, the same that the opening hands
// are drawn with.
void BattleManager::AddReassembleMinionsOrder(bool isPlayer) {
  AddAutoActionToQueue({.actionType = Type::reorderMinionsInPlay, .isPlayer = isPlayer},
                       globalVars.instantPriority);
}

}  // namespace sb
