// The enchantments of a whole hand. Each is one object that lies on every card it reaches, so it is
// found on them by identity.
#include <algorithm>

#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

bool Holds(const std::vector<CardEffectPtr>& effects, const HandEffect& handEffect) {
  return std::ranges::find(effects, handEffect.cardEffect) != effects.end();
}

void ApplyIfMatching(const HandEffect& effect, CardScript* card) {
  if (RawCardScript::CheckIfMeetsCriteria(effect.cardEffect->enchantingCard, card, card,
                                          effect.targetCriteria)) {
    card->Start(card->AddEffect(effect.cardEffect));
  }
}

}  // namespace

void PlayerHand::AddHandEffect(HandEffectPtr handEffect) {
  activeEffects.push_back(handEffect);
  for (CardScript* card : currentHand) ApplyIfMatching(*handEffect, card);
}

void PlayerHand::CheckEffectsOnNewCard(CardScript* card) {
  for (const HandEffectPtr& effect : activeEffects) ApplyIfMatching(*effect, card);
}

void PlayerHand::CardPlayedWithEffects(const std::vector<CardEffectPtr>& effects) {
  // Runs from the back because SpendUseAt may erase entry i. An erase shifts only the later
  // entries, which this loop has already visited; a forward loop would skip one after each
  // removal.
  for (int i = Count(activeEffects) - 1; i >= 0; --i) {
    if (Holds(effects, *activeEffects[i])) SpendUseAt(i);
  }
}

void PlayerHand::UpdateCardEffects(bool endOfTurn) {
  for (int i = Count(activeEffects) - 1; i >= 0; --i) {
    if (HasExpired(*activeEffects[i], endOfTurn)) RemoveHandEffectAt(i);
  }
}

bool PlayerHand::HasExpired(const HandEffect& effect, bool endOfTurn) const {
  if (endOfTurn && effect.cardEffect->untilEndOfTurn) return true;
  // From here on the test concerns the source card, and an effect that is not extrinsic outlives
  // it.
  if (!effect.cardEffect->extrinsic) return false;

  const CardScript* source = effect.cardEffect->enchantingCard;
  if (!source->IsInPlay() || source->disenchanted) return true;
  // Self and Enemy are read from the source's side. An Enemy effect cast by the local player's
  // card lies on the opponent's hand; if that card changes sides, the same hand becomes Self for
  // it and the effect expires.
  const PlayersAffected thisHand =
      source->isPlayer == isPlayer ? PlayersAffected::Self : PlayersAffected::Enemy;
  return effect.playersAffected != PlayersAffected::Both && effect.playersAffected != thisHand;
}

void PlayerHand::RemoveEffectsFromCard(const CardScript* cardRemoved) {
  for (int i = Count(activeEffects) - 1; i >= 0; --i) {
    const CardEffect& effect = *activeEffects[i]->cardEffect;
    if (effect.extrinsic && effect.enchantingCard == cardRemoved) RemoveHandEffectAt(i);
  }
}

bool PlayerHand::CanDrawTurnStartCard(bool removeEffectAfter) {
  for (int i = Count(activeEffects) - 1; i >= 0; --i) {
    if (activeEffects[i]->cardEffect->buffType != BuffType::skipCardDraw) continue;
    // One skip is spent per call, the newest first, so two effects of one use each block two
    // draws. With removeEffectAfter false this is a mere query.
    if (removeEffectAfter) SpendUseAt(i);
    return false;
  }
  return true;
}

void PlayerHand::SpendUseAt(int index) {
  HandEffect& effect = *activeEffects[index];
  // With 2 uses the first call leaves 1 and the effect stays; the second reaches 0 and removes it.
  // Without limitedUses the count is not touched.
  if (effect.limitedUses && --effect.numberOfUses < 1) RemoveHandEffectAt(index);
}

void PlayerHand::RemoveHandEffectAt(int index) {
  const HandEffect& effect = *activeEffects[index];
  // The cards must let go first: `effect` refers to the object held by the entry that is erased
  // below.
  for (CardScript* card : currentHand) {
    if (Holds(card->activeEffects, effect)) card->Start(card->RemoveEffect(effect.cardEffect));
  }
  activeEffects.erase(activeEffects.begin() + index);
}

}  // namespace sb
