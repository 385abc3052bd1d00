/*
 * Turns one step of a card's rule into queued battle actions. PlayAbility wraps the step, the
 * manager and the context in a short-lived StepRun, which first tests its gates and then branches
 * on the chosen ability. Most branches choose targets, queue the animation and then queue the
 * actions, so the order of calls within a branch decides both what is seen first and the order in
 * which random numbers are drawn. Auras take a path of their own through the buff branches,
 * because they are run again and again and must not pile up.
 */
#include "cards/rules/standard_ability_logic.h"

#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/queue/action_pump.h"
#include "board/card/card_script.h"

namespace sb {
namespace {

// One step, run once.
class StepRun {
 public:
  // Holds references to the step, the manager and the context, so it must not outlive the call
  // that made it. `guarded` travels with thisCard into the actions that can be dropped when the
  // caster is gone.
  StepRun(const StandardAbilityLogic& step, BattleManager& manager, const AbilityData& context)
      : step(step),
        manager(manager),
        context(context),
        thisCard(context.thisCard),
        priority(context.priority),
        guarded(step.checkIfCasterInPlay) {}

  bool PassesGates() const;
  void Perform() const;
  // Each call chooses afresh and may draw random numbers, so a branch should call this once and
  // keep the list.
  CardList Targets() const { return TargetsOf(step.targetCriteria); }

 private:
  void DrawCard(bool isPlayer) const;
  void DoDamage() const;
  void DoHeal() const;
  void BuffOthers() const;
  void BuffSelf() const;
  void BuffHand() const;
  void SummonUnit() const;
  void CreateCardInHand() const;
  void TransformSelf() const;
  void StealFromHand() const;
  void ExchangeSelfForMinion() const;
  void ExchangeRandomFriendlyMinion() const;
  void ActOn(CardScript* target) const;

  bool NeedsAura(const CardScript* target) const;
  void GiveSelf(CardEffectPtr effect) const;
  Vec2 PositionOf(PositionOption option) const;
  float SummonX() const;
  void Transform(CardScript* card) const;

  CardList TargetsOf(const TargetCriteria& criteria) const {
    return step.GetTargets(manager, criteria, thisCard, context.actingCard, context.targetCard);
  }
  // Passes no target list, so an animation anchored to an ability target is logged as an error. An
  // empty list, by contrast, just plays no such animation.
  void Animate() const { step.PlayAnim(manager, context, nullptr); }
  void Animate(const CardList& targets) const { step.PlayAnim(manager, context, &targets); }
  // The animation is queued before the caller can queue its actions, and both use the same list,
  // so it flies to the cards that are really hit.
  CardList AnimatedTargets() const {
    CardList targets = Targets();
    Animate(targets);
    return targets;
  }
  // A new copy each time, so the step's shared definition stays unchanged. The enchanting card is
  // what later lets NeedsAura recognise an aura as coming from this card.
  CardEffectPtr NewEffect() const {
    CardEffectPtr effect = step.buffEffect.GetNewInstanceOfThisEffect();
    effect->enchantingCard = thisCard;
    return effect;
  }
  const RawCardScript* CardToMake() const {
    return step.GetCardToSummon(step.summonCriteria, context, manager);
  }
  // Unequal flags mean the player's side. A player's card making something for the enemy compares
  // true with true and gives false, the enemy side; an enemy card doing the same compares false
  // with true and gives true.
  bool ReceivingSide() const { return thisCard->isPlayer != step.summonCriteria.isForEnemy; }
  // An aura pass has no acting card, and this card stands in.
  CardScript* Actor() const { return context.actingCard ? context.actingCard : thisCard; }
  // The aura is being brought up to date, as opposed to arriving with its card.
  bool IsAuraUpdate() const { return context.whileInPlay && context.actingCard != thisCard; }

  const StandardAbilityLogic& step;
  BattleManager& manager;
  const AbilityData& context;
  CardScript* thisCard;
  ActionPriority priority;
  bool guarded;
};

bool StepRun::PassesGates() const {
  const int chance = step.chanceOfHappening;
  // With a chance of 30, draws of 0 to 29 pass and 30 to 99 fail. At 0 or 100 no number is drawn.
  // The draw comes before the other gates, so it is spent even when one of them then stops the
  // step; moving it would shift every later random choice.
  if (chance > 0 && chance < 100 && manager.GetRandomInt(0, 100) >= chance) return false;
  if (thisCard->IsInHand() != (step.abilityContext == AbilityContext::inHand)) return false;
  return BoardAnalysis::MeetsCriteria(manager, step.boardCriteria, thisCard, context.actingCard,
                                      context.targetCard);
}

void StepRun::Perform() const {
  switch (step.chosenAbility) {
    using enum StandardAbility;
    case drawCard: return DrawCard(thisCard->isPlayer);
    case enemyDrawCard: return DrawCard(!thisCard->isPlayer);
    case doDamage: return DoDamage();
    case doHeal: return DoHeal();
    case buffOthers: return BuffOthers();
    case buffSelf: return BuffSelf();
    case buffHand: return BuffHand();
    case summonUnit: return SummonUnit();
    case createCardInHand: return CreateCardInHand();
    case transformSelf: return TransformSelf();
    case stealFromHand: return StealFromHand();
    case exchangeSelfForMinion: return ExchangeSelfForMinion();
    case exchangeRandomFriendlyMinion: return ExchangeRandomFriendlyMinion();
    case changeHeroPower: return;
    case buffMana:
      Animate();
      return manager.AddManaBuff(thisCard->isPlayer, step.manaBuff, priority);
    default:
      // One call animates all targets together, and then each gets an action of its own.
      for (CardScript* target : AnimatedTargets()) ActOn(target);
  }
}

// The kinds of step that queue one plain action for each target.
void StepRun::ActOn(CardScript* target) const {
  switch (step.chosenAbility) {
    using enum StandardAbility;
    case destroy: return manager.DestroyUnit(target, priority);
    case disenchant: return manager.DisenchantUnit(target, priority);
    case ensnare: return manager.AddEnsnare(target, priority, guarded, thisCard);
    case transformUnit: return Transform(target);
    case discardFromHand: return manager.AddDiscardFromHand(target, priority);
    case copyUnitInCemetery: return manager.CopyUnitInCemetery(target, priority);
    case stealMinion: return manager.AddStealMinion(target, priority);
    case recallToOwnerHand:
      return manager.AddRecallToHand(target, target->isPlayer, priority, guarded, thisCard);
    case recallToCasterHand:
      // The card goes to the hand of the acting card's side, whoever owned it, whereas the owner's
      // recall uses the target's own side.
      return manager.AddRecallToHand(target, Actor()->isPlayer, priority, guarded, thisCard);
    default: return;
  }
}

void StepRun::DrawCard(bool isPlayer) const {
  Animate();
  manager.AddDrawCard(isPlayer, priority, guarded, thisCard);
}

void StepRun::DoDamage() const {
  CardList targets = AnimatedTargets();
  const DamageCriteria& damage = step.damageCriteria;
  // The amount is worked out once, after the targets are chosen, so all targets share one value
  // even when it is random.
  const int amount = step.GetValueFromCriteria(manager, damage.minDamage, damage.maxDamage,
                                               thisCard, context.targetCard, damage.valueOptions);
  // One action carries the whole list, so the damage is sent as a single blow and not one after
  // another.
  manager.DealMultiDamage({thisCard, amount, damage.damageType}, std::move(targets), priority,
                          guarded, thisCard);
}

void StepRun::DoHeal() const {
  const CardList targets = AnimatedTargets();
  const HealCriteria& heal = step.healCriteria;
  const int amount = step.GetValueFromCriteria(manager, heal.minValue, heal.maxValue, thisCard,
                                               context.targetCard, heal.valueOptions);
  // The amount is shared as with damage, but each target is healed by its own action.
  for (CardScript* target : targets)
    manager.HealOneCharacter(thisCard, target, amount, priority, guarded, thisCard);
}

void StepRun::BuffOthers() const {
  CardList targets = Targets();
  if (context.whileInPlay) {
    // Auras are asked again after every action, so one with nothing to do must queue nothing.
    std::erase_if(targets, [this](const CardScript* target) { return !NeedsAura(target); });
    // Leaves before the animation as well, so a settled aura stays quiet.
    if (targets.empty()) return;
  }
  const CardEffectPtr effect = NewEffect();
  step.AdjustCardEffect(*effect, context);
  // Marks the effect as an aura. NeedsAura looks for this mark both on the target and in the
  // queue.
  effect->extrinsic = context.whileInPlay;
  Animate(targets);
  for (CardScript* target : targets) {
    // Every target gets its own copy, so a later change to one card's effect does not reach the
    // others.
    manager.AddEffect(target, effect->GetNewInstanceOfThisEffect(), priority, guarded, thisCard);
  }
}

bool StepRun::NeedsAura(const CardScript* target) const {
  // Works on a copy with the enchanting card filled in, so AcceptsEffect judges the effect as it
  // would be delivered.
  CardEffect aura = step.buffEffect;
  aura.enchantingCard = thisCard;
  if (target->ContainsExtrinsicEffectFrom(thisCard) || !target->AcceptsEffect(aura)) return false;
  // An earlier pass may have sent the same aura, which would double when both arrived.
  return !manager.pump->Queues().Any([&](const BattleAction& action) {
    if (action.actionType != BattleActionType::addEffect || action.targetCard != target)
      return false;
    const CardEffect& sent = *action.cardEffect;
    // The amount is not compared: an aura still on its way blocks a second one of the same kind
    // whatever its size.
    return sent.extrinsic && sent.enchantingCard == thisCard && sent.buffType == aura.buffType &&
           sent.trait == aura.trait;
  });
}

// The targets are only counted or measured here; the effects land on thisCard, one for each
// target.
void StepRun::BuffSelf() const {
  const CardList targets = Targets();
  const auto effectFor = [this](CardScript* target) {
    // The context is shared and constant, so it is copied and aimed at one target at a time,
    // letting AdjustCardEffect work from that target.
    AbilityData aimed = context.GetAbilityInstance();
    aimed.targetCard = target;
    CardEffectPtr effect = NewEffect();
    step.AdjustCardEffect(*effect, aimed);
    return effect;
  };

  // On arrival every target counts: a card that comes in beside two matching units gets two
  // effects. When a third joins later, the update below adds only one. A pass with no acting card
  // also counts as an update and adds nothing.
  if (!IsAuraUpdate()) {
    Animate(targets);
    for (CardScript* target : targets) GiveSelf(effectFor(target));
    return;
  }
  // The card has counted the earlier targets already, and grows only by the one that arrives.
  if (step.targetCriteria.targetsAffected != TargetsAffected::allFiltered ||
      std::ranges::find(targets, context.actingCard) == targets.end())
    return;
  Animate(targets);
  GiveSelf(targets.size() == 1 ? effectFor(targets.front()) : NewEffect());
}

void StepRun::GiveSelf(CardEffectPtr effect) const {
  manager.AddEffect(thisCard, std::move(effect), priority, guarded, thisCard);
}

void StepRun::BuffHand() const {
  // A hand effect is given once, when the card arrives. Without this, each aura pass would add it
  // again.
  if (IsAuraUpdate()) return;
  Animate();
  const HandEffectPtr effect = step.handBuff.GetNewInstanceOfThisEffect();
  effect->cardEffect->enchantingCard = thisCard;
  // The two tests overlap on purpose of the value: anything other than Enemy or Self passes both
  // and reaches both hands.
  if (effect->playersAffected != PlayersAffected::Enemy)
    manager.AddHandEffect(thisCard->isPlayer, effect, priority, guarded, thisCard);
  if (effect->playersAffected != PlayersAffected::Self)
    manager.AddHandEffect(!thisCard->isPlayer, effect, priority, guarded, thisCard);
}

void StepRun::SummonUnit() const {
  Animate();
  const RawCardScript* card = CardToMake();
  // With no card to make, the animation has been queued but nothing is summoned.
  if (!card) return;
  const Vec2 position{SummonX(), PositionOf(step.summonCriteria.createAtPos).y};
  manager.AddSummonUnit(card, position, ReceivingSide(), priority, guarded, thisCard);
}

// The x decides which half of the board the unit joins, so both devices must get mirrored values.
// Only a unit's home on the board gives that; spells and panels are drawn alike on both.
float StepRun::SummonX() const {
  const PositionOption anchor = step.summonCriteria.createAtPos;
  const CardScript* card = anchor == PositionOption::self         ? thisCard
                           : anchor == PositionOption::cardTarget ? context.targetCard
                                                                  : nullptr;
  // A dying unit still counts, so whatever it leaves behind can appear on its own half. A unit
  // whose home is at x 2 gives 2 wherever it is drawn at the moment, and a spell gives 0.
  const bool onBoard =
      card && (card->IsInPlay() || card->cardState == CardStateOptions::waitingToDie);
  return onBoard ? card->originalPosInPlay.x : 0;
}

void StepRun::CreateCardInHand() const {
  Animate();
  const RawCardScript* card = CardToMake();
  if (!card) return;
  const SummonCriteria& criteria = step.summonCriteria;
  const Vec2 start = PositionOf(criteria.createAtPos);
  const Vec2 end = PositionOf(criteria.moveToPos);
  // With the multiplier, three targets make three copies and no targets make none. Without it
  // there is one copy and no targets are chosen.
  const int copies = criteria.targetCriteriaMultiplier ? Count(Targets()) : 1;
  for (int i = 0; i < copies; ++i)
    manager.AddNewCardToHand(card, ReceivingSide(), start, end, priority);
}

Vec2 StepRun::PositionOf(PositionOption option) const {
  const Node* anchor = step.GetPos(manager, context, nullptr, option);
  // Falls back to the origin when the anchor card is absent, so the action is still queued.
  return anchor ? anchor->WorldPosition() : Vec2(0, 0);
}

void StepRun::TransformSelf() const {
  // An empty list, not a missing one, so an animation anchored to a target is passed over without
  // an error.
  Animate(CardList{});
  Transform(Actor());
}

// The card to become is looked up anew for each card transformed, and when there is none the card
// is left as it is.
void StepRun::Transform(CardScript* card) const {
  if (const RawCardScript* into = CardToMake())
    manager.AddTransformCard(card, into, priority, guarded, thisCard);
}

void StepRun::StealFromHand() const {
  const CardList targets = Targets();
  Animate();
  for (CardScript* target : targets) manager.AddStealFromHand(target, Actor(), priority);
}

void StepRun::ExchangeSelfForMinion() const {
  const CardList targets = Targets();
  Animate();
  if (targets.empty())
    return Log::Warning("{} finds no minion to change places with", thisCard->cardName());
  // The acting card is both the one causing the exchange and the one given away, and only the
  // first target is used.
  manager.AddExchangeMinions(Actor(), Actor(), targets.front(), priority);
}

void StepRun::ExchangeRandomFriendlyMinion() const {
  Animate();
  const CardList theirs = Targets();
  const CardList ours = TargetsOf(step.GetRandomFriendlyMinionCriteria());
  // With a minion on each side the two are exchanged. With one side empty, the lone minion is
  // taken by the other side instead, and with both empty nothing happens.
  if (!ours.empty() && !theirs.empty()) {
    manager.AddExchangeMinions(Actor(), ours.front(), theirs.front(), priority);
  } else if (!ours.empty() || !theirs.empty()) {
    manager.AddStealMinion(ours.empty() ? theirs.front() : ours.front(), priority);
  }
}

}  // namespace

void StandardAbilityLogic::PlayAbility(BattleManager& manager, const AbilityData& context) const {
  const StepRun run(*this, manager, context);
  if (run.PassesGates()) run.Perform();
}

// The chance, hand and board gates are not asked here, so a step that counts as playable may still
// do nothing when it runs.
bool StandardAbilityLogic::CanPlayAbility(BattleManager& manager,
                                          const AbilityData& context) const {
  const bool needsTarget = chosenAbility == StandardAbility::doDamage ||
                           chosenAbility == StandardAbility::doHeal ||
                           chosenAbility == StandardAbility::buffOthers;
  return !needsTarget || !StepRun(*this, manager, context).Targets().empty();
}

}  // namespace sb
