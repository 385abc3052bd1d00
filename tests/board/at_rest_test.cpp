// However a card has travelled, it comes to rest where it belongs and looks as it should there.
#include <gtest/gtest.h>

#include "board/card/card_ability_frames.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/engine.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// ExpectOnSlot asks each unit on the board for its block icon, so the one card in play here must
// have block. Two of the journeys name it by this uniqueId, so the ids have to agree.
constexpr const char* kGuard = R"({"uniqueId": "rest_guard", "attack": 2, "maxHealth": 3,
    "keywords": ["block"], "cardSprite": "portrait/dwarf_sentinel"})";

// The order matters, because all the steps run in one battle and each begins with what the last
// one left. The destroy and discard steps, for instance, come before the step that recalls cards
// from the cemetery.
constexpr const char* kJourneys[] = {
    R"({"do": "stealFromHand", "targets": "enemy minions inHandFiltered"})",
    R"({"do": "recallToOwnerHand", "targets": {"who": "minions", "maxTargets": 2}})",
    R"({"do": "exchangeRandomFriendlyMinion", "targets": "enemy minions"})",
    R"({"do": "stealMinion", "targets": {"who": "enemy minions", "maxTargets": 1}})",
    R"({"do": "transformUnit", "targets": "minions", "card": "rest_guard"})",
    R"({"do": "destroy", "targets": {"who": "minions", "maxTargets": 2}})",
    R"({"do": "discardFromHand", "targets": {"who": "minions inHandFiltered", "maxTargets": 2}})",
    R"({"do": "recallToCasterHand",
        "targets": {"who": "minions spells inCemeteryFiltered", "maxTargets": 6}})",
    R"({"do": "createCardInHand", "card": "rest_guard"})"};

void ExpectInFan(const BattleRig& rig, const CardScript& card) {
  EXPECT_EQ(card.cardState, CardStateOptions::inHand);
  EXPECT_NEAR(card.node->WorldPosition().y,
              rig.manager->GetPlayerHand(card.isPlayer)->node->WorldPosition().y, 0.5f);
  EXPECT_EQ(card.cardBack->IsActive(), !card.isPlayer);
  EXPECT_EQ(card.costText->IsActive(), card.isPlayer);
  // The product is 1 only if both are opaque: a fade left at 0.5 in either gives 0.5.
  EXPECT_EQ(card.costText->Alpha() * card.cardImage->Alpha(), 1);
  EXPECT_TRUE(card.cardCollider->enabled);
}

void ExpectOnSlot(const BattleRig& rig, const CardScript& unit) {
  const BattleManager& manager = *rig.manager;
  const MinionManager& board = *manager.GetMinionManager(unit.isPlayer);
  // The sign of the index tells the side of the hero and its size the distance: -1 becomes left
  // slot 0, -2 left slot 1, and 1 becomes right slot 0.
  const int index = board.GetIndexOfCard(&unit);
  const Vec2 slot = index < 0 ? board.GetLeftSlotPos(-index - 1) : board.GetRightSlotPos(index - 1);
  EXPECT_LT(glm::distance(unit.node->WorldPosition(), slot), 0.01f);
  EXPECT_NEAR(unit.node->Scale().x,
              manager.globalVars.minionInPlayScale * manager.GetUnitSizeRatio(unit.isPlayer),
              0.01f);
  EXPECT_TRUE(unit.abilityFrames->blockIcon->IsActive());
  EXPECT_EQ(unit.abilityFrames->canAttackAnim.node->IsActive(),
            unit.isPlayer == manager.playerTurnFlag && unit.mightAct());
}

class CardsAtRest : public testing::TestWithParam<bool> {};

TEST_P(CardsAtRest, AfterEveryKindOfJourney) {
  const bool caster = GetParam();
  BattleRig rig;
  const CardSpec guard(kGuard);
  // The spells are played in the caster's own turn, so the enemy's run has to pass the first turn
  // on.
  if (caster == kEnemy) rig.EndTurn();
  for (const bool side : {kPlayer, kEnemy, kPlayer, kEnemy, kPlayer, kEnemy})
    rig.Summon(side, guard);
  // The first journey steals from the other side's hand, which needs a card in it.
  rig.Give(!caster, guard);

  for (const char* step : kJourneys) {
    SCOPED_TRACE(step);
    // Doubled braces come out of fmt as single ones, and the step fills the remaining pair.
    rig.Play(caster, fmt::format(R"({{"cardType": "nonTargetSpell", "spell": {}}})", step));
    rig.Run(1);
    // Both sides are checked after each step, since a card may change hands or be displaced on
    // either.
    for (const bool side : {kPlayer, kEnemy}) {
      for (const CardScript* card : rig.Hand(side)) ExpectInFan(rig, *card);
      for (const CardScript* unit : rig.Units(side)) ExpectOnSlot(rig, *unit);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OfEitherCaster, CardsAtRest, testing::Bool());

}  // namespace
}  // namespace sb
