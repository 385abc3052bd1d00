/*
 * Follows cards between hand, board and cemetery, and then through the pointer input that moves
 * them. The first group calls card methods or queues actions on the manager and checks state,
 * frames and glow. The CardInput tests go through hover, press and release instead, where the
 * frames between two steps decide the result.
 */
#include <gtest/gtest.h>

#include "board/card/card_ability_frames.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

using enum CardStateOptions;

constexpr const char* kSoldier = R"({"attack": 2, "maxHealth": 3, "manaCost": 1})";

TEST(CardLife, NothingThatIsCancelledRevivesADeadCard) {
  BattleRig rig;
  CardScript* unit = rig.Summon(kPlayer, kSoldier);
  // An ability is left pending at death, so that the first call below has something to cancel.
  // Each of the calls could otherwise send the card back to the hand or change its state.
  unit->SetupActiveAbility();
  rig.manager->DestroyUnit(unit, ActionPriority::Instant);
  rig.Settle();

  unit->CancelActiveAbility();
  unit->Start(unit->CancelAttack());
  unit->OutFromPlayingAreaAnim();
  unit->MoveBackToHand();
  unit->StopShowingCardInHand();
  unit->SetStateInHand();
  EXPECT_EQ(unit->cardState, inCemetery);
}

TEST(CardLife, HasteCountsFromTheFirstStepOfALanding) {
  BattleRig rig;
  CardScript* unit = rig.Summon(kPlayer, R"({"attack": 1, "maxHealth": 1, "keywords": ["haste"]})");
  // Nothing is stepped between the start and the check, so haste must be read before the landing
  // first waits.
  unit->Start(unit->MinionPlayedIntoField(0, unit->orderInPlay, false));
  EXPECT_FALSE(unit->summonSickness);
}

TEST(CardLife, TheReadyGlowKeepsItsPaceHoweverOftenItIsAsked) {
  BattleRig rig;
  CardScript* unit = rig.Summon(kPlayer, kSoldier);
  for (int i = 0; i < 20; ++i) unit->ActivateMinion(kPlayer);
  const ReadyGlow& glow = unit->abilityFrames->canAttackAnim;
  ASSERT_TRUE(glow.node->IsActive());

  // Once the glow is switched off the spinner must stand still. A spin left over from one of the
  // twenty calls would go on turning it.
  unit->ActivateMinion(kEnemy);
  const float angle = glow.spinner->Rotation();
  rig.Run(0.5);
  EXPECT_FALSE(glow.node->IsActive());
  EXPECT_EQ(glow.spinner->Rotation(), angle);
}

TEST(CardLife, AReadyUnitThatIsGivenAwayLosesItsGlow) {
  BattleRig rig;
  CardScript* unit = rig.Summon(kPlayer, R"({"attack": 1, "maxHealth": 1})");
  ASSERT_TRUE(unit->abilityFrames->canAttackAnim.node->IsActive());
  rig.manager->AddStealMinion(unit, ActionPriority::Instant);
  rig.Settle();
  EXPECT_FALSE(unit->canAct);
  EXPECT_FALSE(unit->abilityFrames->canAttackAnim.node->IsActive());
}

TEST(CardLife, ACardComesBackWholeFromTheBoardAndFromTheGraveyard) {
  BattleRig rig;
  for (const bool dies : {false, true}) {
    CardScript* card = rig.Play(kPlayer, R"({"maxHealth": 3, "keywords": ["flying"]})");
    // Damage first, so that finding 3 afterwards proves the health was reset and not merely kept.
    card->currentHealth = 1;
    if (dies) rig.manager->DestroyUnit(card, ActionPriority::Instant);
    rig.Settle();
    rig.manager->AddRecallToHand(card, kPlayer, ActionPriority::Instant);
    rig.Settle();

    EXPECT_EQ(card->cardState, inHand);
    EXPECT_EQ(card->currentHealth, 3);
    EXPECT_FALSE(card->summonSickness);
    // The ability frames belong to the form a card has on the board, and must not follow it into
    // the hand.
    EXPECT_EQ(card->abilityFrames, nullptr);
    EXPECT_TRUE(card->cardFrame->IsActive());
    EXPECT_EQ(card->cardFrame->Alpha(), 1);
    EXPECT_TRUE(rig.CanTap(card));
  }
}

TEST(CardLife, AQuickChangeOfMindLeavesTheFrameOpaque) {
  BattleRig rig;
  CardScript* card = rig.Give(kPlayer, kSoldier);
  card->MoveIntoFieldFromHand();
  rig.Step();
  // The way back starts one frame into the way out, so a fade from the first move must not finish
  // after the second.
  card->MoveBackToHand();
  rig.Run(1);
  EXPECT_EQ(card->cardFrame->Alpha(), 1);
}

TEST(CardLife, BloodLinkHealsAndTheAttackerGoesHome) {
  BattleRig rig;
  CardScript* bat =
      rig.Summon(kPlayer, R"({"attack": 1, "maxHealth": 5, "keywords": ["bloodLink"]})");
  const Vec2 home = bat->node->WorldPosition();
  rig.Hero(kPlayer)->currentHealth = 20;
  // The bat deals 1, which takes the hero from 20 to 21, and receives 2 in return, 5 to 3. Its
  // attack for the turn is then spent.
  rig.Attack(bat, rig.Summon(kEnemy, kSoldier));
  EXPECT_EQ(rig.Hero(kPlayer)->currentHealth, 21);
  EXPECT_EQ(bat->currentHealth, 3);
  EXPECT_EQ(bat->cardState, inPlay);
  EXPECT_LT(glm::distance(bat->node->WorldPosition(), home), 0.01f);
  EXPECT_FALSE(bat->CanAttackNow());
}

TEST(CardInput, AHoveredCardStaysUpEvenAtTheScreensEdgeAndThenGoesBack) {
  BattleRig rig;
  CardScript* card = rig.Give(kPlayer, kSoldier);
  rig.Run(1);
  const Vec2 place = card->node->WorldPosition();
  rig.Hover(Vec2(place.x, -4.95f));
  // A shown card moves away from its place, and the pointer might then no longer be over it.
  // Several frames in a row catch a card that flips between the two states.
  for (int frame = 0; frame < 5; ++frame) {
    rig.Step();
    ASSERT_EQ(card->cardState, inHandShowing);
  }
  rig.Hover(Vec2(6, 0));
  rig.Step();
  EXPECT_EQ(card->cardState, inHand);
  EXPECT_LT(glm::distance(card->node->WorldPosition(), place), 0.01f);
}

TEST(CardInput, AFlickWithinOneFramePlaysTheCard) {
  for (const bool touch : {false, true}) {
    BattleRigOptions options;
    options.game.touch = touch;
    BattleRig rig(options);
    CardScript* card = rig.Give(kPlayer, kSoldier);
    rig.Run(1);
    rig.Press(card);
    // A duration of 0 makes the pointer jump, so the card sees no positions on the way.
    rig.MoveTo(Vec2(4, -0.5f), 0);
    rig.Run(0.3);
    rig.Release();
    rig.Settle();
    EXPECT_EQ(card->cardState, inPlay) << "touch " << touch;
  }
}

TEST(CardInput, OnlyALongPressEnlargesAUnit) {
  BattleRig rig;
  CardScript* unit = rig.Summon(
      kEnemy, R"({"cardName": "Old Boar", "maxHealth": 3, "cardSprite": "portrait/bear"})");
  rig.Press(unit);
  // The press must take effect between 0.2 and 0.8 seconds in all.
  rig.Run(0.2);
  EXPECT_FALSE(rig.Shows("Old Boar"));
  rig.Run(0.6);
  EXPECT_TRUE(rig.Shows("Old Boar"));
  rig.Release();
  rig.Run(0.6);
  EXPECT_FALSE(rig.Shows("Old Boar"));
}

}  // namespace
}  // namespace sb
