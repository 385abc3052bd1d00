// Effects arriving on a card and leaving it. Health is stored, so it is kept in step here.
#include <algorithm>
#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"

namespace sb {

bool CardScript::AcceptsEffect(const CardEffect& effect) const {
  using enum CardStateOptions;
  if (cardState == waitingToDie || cardState == inCemetery || cardState == removedFromGame)
    return false;
  if (effect.enchantingCard && effect.enchantingCard->disenchanted) return false;
  if (effect.buffType == BuffType::swapStats) return !IsHero();
  return effect.buffType != BuffType::none && effect.buffType != BuffType::skipCardDraw;
}

// An effect that is already on the card, by the same pointer, is ignored, so adding it twice does
// not count its numbers twice. The change itself is complete before the wait for the next frame.
Routine CardScript::AddEffect(CardEffectPtr newEffect) {
  if (!AcceptsEffect(*newEffect) || std::ranges::count(activeEffects, newEffect) > 0) co_return;
  switch (newEffect->buffType) {
    case BuffType::addStats: AddStats(newEffect); break;
    case BuffType::addTrait: AddTrait(newEffect); break;
    case BuffType::swapStats: SwapStats(newEffect); break;
    case BuffType::changeCost:
      activeEffects.push_back(newEffect);
      UpdateFigures();
      break;
    case BuffType::removeTrait:
      activeEffects.push_back(newEffect);
      // The trait can be held in two ways, so both are undone: effects that granted it are taken
      // off, and RemoveTrait clears the card's own field.
      TakeOffTraitEffects(BuffType::addTrait, newEffect->trait);
      RemoveTrait(newEffect->trait);
      UpdateTraitIcons();
      break;
    case BuffType::changeRace:
      // Auras chose the card by its old race; those that still fit come back by themselves.
      TakeOffAll([](const CardEffect& effect) {
        // The earlier change of race goes too, so the new one replaces it. Effects that are not
        // auras stay.
        return effect.extrinsic || effect.buffType == BuffType::changeRace;
      });
      activeEffects.push_back(newEffect);
      break;
    case BuffType::none:
    case BuffType::skipCardDraw: break;
  }
  ShowEnchantment();
  co_await NextFrame();
}

void CardScript::AddStats(const CardEffectPtr& effect) {
  const auto host = std::ranges::find_if(
      activeEffects, [&](const CardEffectPtr& present) { return present->CanAbsorb(*effect); });
  // An absorbed effect never enters the list itself. Its numbers live on in the host and leave
  // when the host does.
  if (host == activeEffects.end()) {
    activeEffects.push_back(effect);
  } else {
    (*host)->attackChange += effect->attackChange;
    (*host)->healthChange += effect->healthChange;
  }
  currentMaxHealth += effect->healthChange;
  // A bonus raises both figures, while a penalty lowers the maximum and cuts current health just
  // where it stands above. At 3 of 5, a bonus of 2 gives 5 of 7; a penalty of 3 gives 2 of 2.
  currentHealth = std::min(currentHealth + std::max(effect->healthChange, 0), currentMaxHealth);
  UpdateFigures();
}

void CardScript::AddTrait(const CardEffectPtr& effect) {
  const DefinedTrait trait = effect->trait;
  activeEffects.push_back(effect);
  // The latest effect wins: granting a trait discards the effects that were suppressing it, just
  // as removing one discards its grants.
  TakeOffTraitEffects(BuffType::removeTrait, trait);
  // Stealth needs its field set, because UpdateTraitIcons reads that field directly.
  if (trait == DefinedTrait::stealth) stealth = true;
  if (trait == DefinedTrait::haste) WakeUp();
  if (trait == DefinedTrait::invulnerable) UpdateFigures();
  if (IsInPlay()) Start(ActivateTraitAnim(trait));
}

void CardScript::SwapStats(const CardEffectPtr& effect) {
  // Both results are worked out before either is set, as the setters drop effects and change the
  // figures read here. With an own attack of 2, own health of 5 and 1 more from auras, the card
  // ends with a base attack of 5 and health of 3.
  const int newAttack = currentIntrinsicHealth();
  const int newHealth = currentIntrinsicAttack() + HealthFromAuras();
  SetBaseAttack(newAttack);
  SetMaxHealth(newHealth);
  currentHealth = newHealth;
  // Added last, so that the erasing in the two setters cannot reach it.
  activeEffects.push_back(effect);
  UpdateFigures();
}

// Whatever current health exceeds the card's own health by is put down to auras.
int CardScript::HealthFromAuras() const { return currentHealth - currentIntrinsicHealth(); }

Routine CardScript::RemoveEffect(CardEffectPtr removedEffect) {
  TakeOff(removedEffect);
  co_await NextFrame();
}

// An effect that has left already, as a queued expiry may find, is not undone twice.
void CardScript::TakeOff(const CardEffectPtr& effect) {
  // The erase doubles as the test for presence, so the figures below are corrected once per
  // effect.
  if (effect->permanentBuff || std::erase(activeEffects, effect) == 0) return;
  switch (effect->buffType) {
    case BuffType::addStats:
      currentMaxHealth -= effect->healthChange;
      // Losing a bonus takes current health down just as far as the new maximum demands. Without a
      // bonus of 2, a unit at 5 of 7 stays at 5, and one at 7 of 7 falls to 5.
      currentHealth = std::min(currentHealth, currentMaxHealth);
      UpdateFigures();
      break;
    case BuffType::changeCost: UpdateFigures(); break;
    case BuffType::addTrait:
      // Granted stealth set the field when it came, so the field must be cleared along with the
      // effect.
      if (effect->trait == DefinedTrait::stealth) RemoveTrait(DefinedTrait::stealth);
      if (effect->trait == DefinedTrait::invulnerable) UpdateFigures();
      UpdateTraitIcons();
      break;
    case BuffType::swapStats:
      // The auras stay on the card, and will take their health along when they go.
      SetBaseAttack(rawCardData->attack);
      // With 4 health on the definition and 1 from auras, the maximum becomes 5. Current health is
      // cut to that if it is higher, but not raised.
      SetMaxHealth(rawCardData->maxHealth + HealthFromAuras());
      UpdateFigures();
      break;
    default: break;
  }
  ShowEnchantment();
}

// The newest first, and from a copy: taking one effect off may drop others.
void CardScript::TakeOffAll(const std::function<bool(const CardEffect&)>& matches) {
  const std::vector<CardEffectPtr> effects(activeEffects.rbegin(), activeEffects.rend());
  for (const CardEffectPtr& effect : effects) {
    if (matches(*effect)) TakeOff(effect);
  }
}

// The type tells grants from suppressions: addTrait takes off what gives the trait, removeTrait
// what withholds it.
void CardScript::TakeOffTraitEffects(BuffType type, DefinedTrait trait) {
  TakeOffAll(
      [=](const CardEffect& effect) { return effect.buffType == type && effect.trait == trait; });
}

// Both tests matter: a lasting buff from the same source is not extrinsic and stays on the card.
void CardScript::TakeOffAurasOf(const CardScript* source) {
  TakeOffAll([=](const CardEffect& effect) {
    return effect.extrinsic && effect.enchantingCard == source;
  });
}

// For callers that are looping over activeEffects or want the loss to take its place among the
// battle's actions. The effect stays on the card until the queued action is carried out.
void CardScript::QueueRemoval(CardEffectPtr effect) {
  manager->AddAutoActionToQueue({.actionType = BattleActionType::removeEffect,
                                 .targetCard = this,
                                 .cardEffect = std::move(effect)},
                                Vars().instantPriority);
}

std::vector<CardEffectPtr> CardScript::GetAndRemoveCostEffects() {
  // Copied before anything is taken off, because TakeOff erases from activeEffects. The result
  // runs from newest to oldest, and it also lists a permanentBuff, which itself stays on the card.
  std::vector<CardEffectPtr> costEffects(activeEffects.rbegin(), activeEffects.rend());
  std::erase_if(costEffects, [](const CardEffectPtr& effect) {
    return effect->buffType != BuffType::changeCost;
  });
  for (const CardEffectPtr& effect : costEffects) TakeOff(effect);
  return costEffects;
}

bool CardScript::ContainsExtrinsicEffectFrom(const CardScript* enchantingCard) const {
  // A null source gives false, so effects without a source are not mistaken for its auras.
  return enchantingCard && std::ranges::any_of(activeEffects, [=](const CardEffectPtr& effect) {
           return effect->extrinsic && effect->enchantingCard == enchantingCard;
         });
}

Routine CardScript::ChangeBaseAttack(int newAttack) {
  SetBaseAttack(newAttack);
  co_await NextFrame();
}

Routine CardScript::ChangeMaxHealth(int newHealth) {
  SetMaxHealth(newHealth);
  co_await NextFrame();
}

// The new value overrides earlier buffs, so effects of the card's own that touched attack are
// dropped, while auras stay and still count on top. They are erased directly, not through TakeOff:
// an effect of +1/+1 disappears whole, but the health it gave remains in currentMaxHealth.
void CardScript::SetBaseAttack(int newAttack) {
  std::erase_if(activeEffects, [](const CardEffectPtr& effect) {
    return !effect->extrinsic && effect->attackChange != 0;
  });
  currentBaseAttack = newAttack;
  UpdateAttackText();
}

void CardScript::SetMaxHealth(int newHealth) {
  std::erase_if(activeEffects, [](const CardEffectPtr& effect) {
    return !effect->extrinsic && effect->healthChange != 0;
  });
  currentMaxHealth = newHealth;
  // A higher maximum does not heal: 3 of 5 set to 8 becomes 3 of 8. Set to 2, it becomes 2 of 2.
  currentHealth = std::min(currentHealth, newHealth);
  UpdateHealthText();
  UpdateAttackText();  // An effect that was dropped may have changed both.
}

bool CardScript::ActivateEnchantAnim() const {
  return std::ranges::any_of(activeEffects, &CardEffect::triggerEnchantAnim);
}

void CardScript::ShowEnchantment() {
  if (abilityFrames) abilityFrames->enchantedAura->SetActive(ActivateEnchantAnim());
}

void CardScript::HideEnchantedAura() {
  if (abilityFrames) abilityFrames->enchantedAura->SetActive(false);
}

}  // namespace sb
