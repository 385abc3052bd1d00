/*
 * Puts effects on cards in a running battle and checks the stats, traits and states that follow.
 * Most tests build an effect with Stats or Of, attach it with Add and keep the returned pointer,
 * which Remove needs to take off that same instance. Stats change as soon as the routine is
 * started, while deaths and queued actions need Settle or the end of a turn.
 */
#include <gtest/gtest.h>

#include "board/card/card_ability_frames.h"
#include "engine/draw/text.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

class CardEffects : public testing::Test {
 protected:
  // From the player's warlord, unless the effect names its source.
  CardEffectPtr Add(CardScript* card, CardEffect effect) {
    if (!effect.enchantingCard) effect.enchantingCard = rig.Hero(kPlayer);
    const CardEffectPtr added = effect.GetNewInstanceOfThisEffect();
    card->Start(card->AddEffect(added));
    return added;
  }
  static void Remove(CardScript* card, const CardEffectPtr& effect) {
    card->Start(card->RemoveEffect(effect));
  }
  static CardEffect Stats(int attack, int health, bool extrinsic = false) {
    CardEffect effect = Of(BuffType::addStats);
    effect.attackChange = attack;
    effect.healthChange = health;
    effect.extrinsic = extrinsic;
    return effect;
  }
  static CardEffect Of(BuffType type, DefinedTrait trait = DefinedTrait::none) {
    CardEffect effect;
    effect.buffType = type;
    effect.trait = trait;
    return effect;
  }
  static std::pair<int, int> Health(const CardScript* card) {
    return {card->currentHealth, card->currentMaxHealth};
  }

  BattleRig rig;
  // This initializer uses the rig, so the rig has to be declared before it.
  CardScript* unit = rig.Summon(kPlayer, R"({"attack": 2, "maxHealth": 5})");
};

TEST_F(CardEffects, HealthFollowsEffectsButIsNeverRestoredOrUndoneTwice) {
  unit->currentHealth = 3;
  // Losing maximum health only caps the current value: 3 of 5 becomes 3 of 3, and afterwards 3 of
  // 5, with nothing healed.
  const CardEffectPtr curse = Add(unit, Stats(0, -2));
  EXPECT_EQ(Health(unit), std::pair(3, 3));
  Remove(unit, curse);
  EXPECT_EQ(Health(unit), std::pair(3, 5));

  // A gain raises both numbers, 3 of 5 to 5 of 7. Its removal caps health at 5, and a second
  // removal of the same effect must change nothing.
  const CardEffectPtr blessing = Add(unit, Stats(0, 2));
  EXPECT_EQ(Health(unit), std::pair(5, 7));
  Remove(unit, blessing);
  Remove(unit, blessing);
  EXPECT_EQ(Health(unit), std::pair(5, 5));

  Add(unit, Stats(0, -5));
  rig.Settle();
  EXPECT_EQ(unit->cardState, CardStateOptions::inCemetery);
}

TEST_F(CardEffects, ABuffMergesIntoTheFirstOfItsKindOnlyAndNeverIntoAnAura) {
  CardEffect apart = Stats(1, 0);
  apart.doNotStack = true;
  // The aura and the effect marked doNotStack stay separate, so the last buff joins the second
  // entry. Attack is 2 + 1 + 2 + 1 = 6 from three entries.
  Add(unit, Stats(1, 0, true));
  Add(unit, Stats(1, 0));
  Add(unit, apart);
  Add(unit, Stats(1, 0));
  ASSERT_EQ(unit->activeEffects.size(), 3u);
  EXPECT_EQ(unit->activeEffects[1]->attackChange, 2);
  EXPECT_EQ(unit->currentAttack(), 6);
}

TEST_F(CardEffects, AHandEffectLandsOnceOnACard) {
  CardEffect shared = Stats(1, 1);
  shared.sharedByHand = true;
  CardScript* held = rig.Give(kPlayer, unit->rawCardData);
  // The inner Add returns the instance already on the card, and the outer call offers it again.
  // Counted twice, it would give 4 attack and 7 health.
  held->Start(held->AddEffect(Add(held, shared)));
  EXPECT_EQ(held->currentAttack(), 3);
  EXPECT_EQ(Health(held), std::pair(6, 6));
}

TEST_F(CardEffects, AHealthAuraOutlastsASwapOfStats) {
  const CardEffectPtr aura = Add(unit, Stats(0, 3, true));
  // The swap exchanges the card's own 2 and 5 and leaves the aura outside: attack 5, health 2 + 3
  // = 5. Undoing it restores the maximum of 5 + 3 = 8 but does not heal.
  const CardEffectPtr swap = Add(unit, Of(BuffType::swapStats));
  EXPECT_EQ(unit->currentAttack(), 5);
  EXPECT_EQ(Health(unit), std::pair(5, 5));
  Remove(unit, swap);
  EXPECT_EQ(Health(unit), std::pair(5, 8));
  Remove(unit, aura);
  EXPECT_EQ(Health(unit), std::pair(5, 5));
  EXPECT_EQ(unit->currentAttack(), 2);
}

TEST_F(CardEffects, InvulnerabilityShowsAndItsLossCanKill) {
  const CardEffectPtr ward = Add(unit, Of(BuffType::addTrait, DefinedTrait::invulnerable));
  EXPECT_EQ(unit->healthText->GetText(), "-");
  // Health is now 0 behind the dash, and only the ward keeps the unit in play. Without a Settle
  // after the removal, the unit is seen still waiting to die.
  Add(unit, Stats(0, -5));
  EXPECT_TRUE(unit->IsInPlay());
  Remove(unit, ward);
  EXPECT_EQ(unit->healthText->GetText(), "0");
  EXPECT_EQ(unit->cardState, CardStateOptions::waitingToDie);
}

TEST_F(CardEffects, EachTimedEffectEndsAtItsOwnBoundary) {
  for (bool CardEffect::*timing : {&CardEffect::untilEndOfTurn, &CardEffect::untilPlayerTurnStart,
                                   &CardEffect::untilFollowingPlayerTurnStart}) {
    CardEffect buff = Stats(1, 0);
    buff.*timing = true;
    Add(unit, buff);
  }
  // Three buffs make 2 into 5, and each end of a turn takes off just one. Merged buffs would fall
  // together and skip a value.
  for (const int attack : {4, 3, 2}) {
    rig.EndTurn();
    EXPECT_EQ(unit->currentAttack(), attack);
  }
}

TEST_F(CardEffects, ARootCostsExactlyOneTurn) {
  // The root is laid in the enemy's turn, so it must hold through the player's next turn and be
  // gone by the one after.
  rig.EndTurn();
  rig.manager->AddEnsnare(unit, ActionPriority::Instant);
  rig.Settle();
  rig.EndTurn();
  EXPECT_FALSE(unit->CanAttackNow());
  EXPECT_TRUE(unit->abilityFrames->rootFrame->IsActive());
  rig.EndTurn();
  EXPECT_FALSE(unit->abilityFrames->rootFrame->IsActive());
  rig.EndTurn();
  EXPECT_TRUE(unit->CanAttackNow());
}

TEST_F(CardEffects, TheCondemnedDieWithTheirTurnUnlessInvulnerable) {
  CardScript* doomed = rig.Play(kPlayer, R"({"maxHealth": 3, "keywords": ["condemned"]})");
  CardScript* spared =
      rig.Play(kPlayer, R"({"maxHealth": 3, "keywords": ["condemned", "invulnerable"]})");
  rig.EndTurn();
  EXPECT_EQ(doomed->cardState, CardStateOptions::inCemetery);
  EXPECT_TRUE(spared->IsInPlay());
  // The survivor loses the trait as well, so a later turn's end has no reason to kill it.
  EXPECT_FALSE(spared->currentCondemned());
}

TEST_F(CardEffects, DisenchantmentLeavesOnlyWhatIsPermanent) {
  CardScript* bird = rig.Summon(kEnemy, R"({"maxHealth": 2, "keywords": ["flying", "block"]})");
  CardEffect permanent = Stats(1, 0);
  permanent.permanentBuff = true;
  Add(bird, permanent);
  Add(bird, Stats(2, 2));
  // The bird is the source of this aura, so silencing the bird must also clear it from the other
  // unit.
  CardEffect aura = Stats(1, 1, true);
  aura.enchantingCard = bird;
  Add(unit, aura);

  rig.manager->DisenchantUnit(bird, ActionPriority::Instant);
  rig.Settle();
  EXPECT_EQ(bird->currentAttack(), 1);
  EXPECT_EQ(Health(bird), std::pair(2, 2));
  EXPECT_FALSE(bird->currentFlying() || bird->IsBlocker());
  EXPECT_FALSE(bird->abilityFrames->flyingFrame->IsActive());
  EXPECT_TRUE(unit->activeEffects.empty());
}

}  // namespace
}  // namespace sb
