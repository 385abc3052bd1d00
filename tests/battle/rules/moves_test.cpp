// Moves that have become impossible, moves of a peer, and moves made with the pointer.
#include <algorithm>
#include <functional>

#include "battle/flow/turn_engine.h"
#include "battle/input/pointer_gesture.h"
#include "battle/rules/rules_rig.h"
#include "board/displays/active_skill_display.h"
#include "cards/settings/vars_device.h"
#include "engine/localization.h"
#include "opponents/ai.h"

namespace sb {
namespace {

// Enemy units include the warlord, so a bodyguard can stand between this ability and its target.
constexpr const char* kZap = R"("activeAbilities": [{"manaCost": 1, "target": "enemy units",
    "steps": {"do": "doDamage", "damage": 1, "targets": "target"}}])";
// Takes minions only, which makes a warlord a wrong choice even when nobody guards it.
constexpr const char* kSniperRally =
    R"("target": "enemy minions", "rally": {"do": "doDamage", "damage": 1, "targets": "target"})";
constexpr Vec2 kOpenField{4, -0.2f};

class GestureTest : public RulesTest {
 protected:
  UIstateOptions State() const { return rig.manager->GetUIState(); }

  // Dropping a unit whose rally needs a target does not finish the move: the battle waits in
  // choosingUnitTarget until a tap or the end of the turn settles it.
  void DropAndAwaitPrompt(CardScript* card) {
    rig.Drag(card, kOpenField);
    rig.WaitUntil("the prompt", [this] { return State() == UIstateOptions::choosingUnitTarget; });
  }
};

// In each of the three parts a rule is queued first and the move after it, so the move has lost
// its card or its target by the time it is carried out.
TEST_F(RulesTest, AQueuedMoveIsDroppedWhenItsCardOrTargetHasGone) {
  BattleManager& battle = *rig.manager;
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 1));
  CardScript* bolt = rig.Give(kPlayer, Bolt());
  battle.AddRecallToHand(foe, kEnemy, ActionPriority::Instant);
  rig.Play(bolt, foe);

  CardScript* discarded = rig.Give(kPlayer, Minion("Lost", 1, 1));
  battle.AddDiscardFromHand(discarded, ActionPriority::Instant);
  rig.Play(discarded);

  CardScript* mage = rig.Summon(kPlayer, Minion("Mage", 1, 1, kZap));
  battle.DealMultiDamage({nullptr, 1}, {mage}, ActionPriority::Instant);
  rig.UseAbility(mage, rig.Hero(kEnemy));

  // The Bolt is still in hand and the Foe back in its owner's. Full mana proves that no dropped
  // move was paid for, and the enemy warlord's 30 that the dead Mage's ability did nothing.
  EXPECT_EQ(Board(), "30 [Spell:1] | 30 [Foe:2] | Lost Mage");
  EXPECT_EQ(rig.Mana(kPlayer), 10);
  EXPECT_EQ(mage->cardState, CardStateOptions::inCemetery);
}

TEST_F(RulesTest, APeersIllegalMoveCancelsTheMatchAndChangesNothing) {
  // The refused moves write to the error log, which would otherwise fail the test in the fixture's
  // destructor.
  ExpectErrors();
  using enum PlayerActions;
  const auto own = [&](const std::string& card) { return rig.Summon(kEnemy, card); };
  const auto held = [&](const std::string& card) { return rig.Give(kEnemy, card); };
  const auto guardedWarlord = [&] {
    rig.Summon(kPlayer, Minion("Guard", 1, 1, R"("keywords": ["bodyguard"])"));
    return rig.Hero(kPlayer);
  };
  // Functions instead of ready moves, because the cards in a move belong to one battle and Restart
  // begins a new one for each case.
  const std::pair<const char*, std::function<AvailableAction()>> forgeries[] = {
      {"just played",
       [&] {
         return AvailableAction{attack, rig.Play(kEnemy, Minion("New", 1, 1)), rig.Hero(kPlayer)};
       }},
      {"spent",
       [&] {
         rig.Attack(rig.Hero(kEnemy), rig.Hero(kPlayer));
         return AvailableAction{attack, rig.Hero(kEnemy), rig.Hero(kPlayer)};
       }},
      {"no target",
       [&] {
         return AvailableAction{attack, rig.Hero(kEnemy)};
       }},
      {"no ability",
       [&] {
         return AvailableAction{activeAbility, rig.Hero(kEnemy)};
       }},
      {"ability past a guard",
       [&] {
         return AvailableAction{activeAbility, own(Minion("Mage", 1, 1, kZap)), guardedWarlord()};
       }},
      {"spell past a guard",
       [&] {
         return AvailableAction{playCard, held(Bolt()), guardedWarlord()};
       }},
      {"rally at a warlord",
       [&] {
         return AvailableAction{playCard, held(Minion("Sniper", 1, 1, kSniperRally)),
                                guardedWarlord()};
       }},
      {"no mana",
       [&] {
         rig.SetMana(kEnemy, 1);
         return AvailableAction{playCard, held(Minion("Dear", 1, 1))};
       }},
      {"out of turn", [&] {
         rig.EndTurn();
         return AvailableAction{playCard, held(Minion("Late", 1, 1))};
       }}};

  for (const auto& forgery : forgeries) {
    SCOPED_TRACE(forgery.first);
    Restart();
    // Hands the turn to the opponent, whose moves are the ones forged; the last case ends the turn
    // once more to make its move come out of turn.
    rig.EndTurn();
    const AvailableAction move = forgery.second();
    // Read after the forgery has set its scene, so that a legal first attack or a summoned guard
    // does not count as a change.
    const std::string board = Board();
    const int mana = rig.Mana(kEnemy);

    rig.manager->matchType = MatchType::Practice;
    AI::ExecuteAction(*rig.manager, move);
    rig.Run(5);
    EXPECT_TRUE(rig.manager->matchCancelled);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(rig.Mana(kEnemy), mana);
  }
}

TEST_F(RulesTest, BetweenTwoDevicesTheFirstMoversHandComesLast) {
  CardScript* own = rig.Give(kPlayer, Minion("Own", 1, 1));
  CardScript* held = rig.Give(kEnemy, Minion("Held", 1, 1));
  rig.manager->playerGoesFirst = false;
  EXPECT_EQ(rig.manager->GetAllCardsInHand(), (CardList{held, own}));
  rig.manager->matchType = MatchType::Practice;
  EXPECT_EQ(rig.manager->GetAllCardsInHand(), (CardList{own, held}));
}

TEST_F(RulesTest, TheComputerIsOfferedItsAbilitiesOnEitherSideButNoGuardedWarlord) {
  rig.Summon(kPlayer, Minion("Mage", 0, 1, kZap));
  rig.Summon(kEnemy, Minion("Guard", 1, 1, R"("keywords": ["bodyguard"])"));
  rig.Give(kPlayer, Bolt());

  MatchContext::AIBattle = true;
  const auto actions = rig.manager->GetAvailableActions(kPlayer);
  // The ability could aim at the Guard or at the warlord behind it; the second is ruled out, which
  // leaves one action.
  EXPECT_EQ(std::ranges::count(actions, PlayerActions::activeAbility, &AvailableAction::actionType),
            1);
  EXPECT_EQ(std::ranges::count(actions, rig.Hero(kEnemy), &AvailableAction::targetCard), 0);
  EXPECT_EQ(actions.back().actionType, PlayerActions::endTurn);
}

TEST_F(GestureTest, DraggingPlaysCastsAttacksAndAims) {
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 20));
  CardScript* mage = rig.Summon(kPlayer, Minion("Mage", 1, 5, kZap));

  CardScript* wolf = rig.Give(kPlayer, Minion("Wolf", 4, 4, R"("keywords": ["haste"])"));
  rig.Drag(wolf, kOpenField);
  rig.Settle();
  rig.Drag(wolf, foe);
  rig.Settle();
  rig.Drag(rig.Give(kPlayer, Bolt()), foe);
  rig.Settle();
  rig.Tap(mage);
  // The tap on the Mage brings up the description of its skill, and it is this that gets dragged,
  // not the Mage.
  rig.Drag(rig.manager->activeSkillDesc, foe);
  rig.Settle();
  // The Foe takes 4 from the Wolf, 2 from the Bolt and 1 from the Mage, 20 - 7 = 13, and the Wolf
  // gets 1 back. The mana goes 10 - 2 - 1 - 1 = 6.
  EXPECT_EQ(Board(), "30 Mage 1/5 Wolf 4/3 | 30 Foe 1/13");
  EXPECT_EQ(rig.Mana(kPlayer), 6);
}

// Stands outside the fixture because touch has to be set in the options before the rig is built.
TEST(TouchGestureTest, AFingerAimsFromBelowItsTarget) {
  BattleRigOptions options;
  options.game.touch = true;
  BattleRig rig(options);
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 20));
  // With touch the aim lies targetYOffset above the finger, so the finger lets go that much below
  // the Foe to hit it.
  const Vec2 belowFoe =
      foe->originalPosInPlay - Vec2(0, rig.manager->DeviceVariables().targetYOffset);

  CardScript* wolf = rig.Give(kPlayer, Minion("Wolf", 4, 4, R"("keywords": ["haste"])"));
  rig.Drag(wolf, kOpenField);
  rig.Settle();
  rig.Drag(wolf, belowFoe);
  rig.Settle();
  rig.Drag(rig.Give(kPlayer, Bolt()), belowFoe);
  rig.Settle();
  EXPECT_EQ(foe->currentHealth, 14);
}

TEST_F(GestureTest, TwoClicksDoWhatADragDoes) {
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 20));
  rig.Tap(rig.Summon(kPlayer, Minion("Wolf", 4, 4)));
  rig.Tap(foe);
  rig.Settle();
  rig.Tap(rig.Give(kPlayer, Bolt()));
  rig.MoveTo(foe);
  rig.Tap(foe);
  rig.Settle();
  EXPECT_EQ(Board(), "30 Wolf 4/3 | 30 Foe 1/14");
  EXPECT_EQ(State(), UIstateOptions::normalBattle);
}

TEST_F(GestureTest, ACardThatCannotBePlayedGoesBackWithATip) {
  rig.Drag(rig.Give(kPlayer, Bolt()), kOpenField);
  rig.WaitForText("Drag to a valid target");
  // The Wolf costs 2, so a single gem brings the second refusal, this time not over the target.
  rig.SetMana(kPlayer, 1);
  rig.Drag(rig.Give(kPlayer, Minion("Wolf", 4, 4)), kOpenField);
  rig.WaitForText("Not enough mana");
  for (const CardScript* card : rig.Hand(kPlayer))
    EXPECT_EQ(card->cardState, CardStateOptions::inHand);
  EXPECT_EQ(Side(kPlayer), "30 [Spell:1] [Wolf:2]");
}

// The cross may stand on a warlord that a blocker keeps out of reach; letting go says why.
TEST_F(GestureTest, AnAttackThatABlockerStopsSaysWhyByDragAndByClicks) {
  rig.Summon(kEnemy, Minion("Wall", 1, 9, R"("keywords": ["block"])"));
  CardScript* wolf = rig.Summon(kPlayer, Minion("Wolf", 4, 4));
  const std::string why = Translate("Battle/Tips/AttackBlock");

  rig.Drag(wolf, rig.Hero(kEnemy));
  rig.Settle();
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Shows(why); }, 1)) << "after a drag";
  // The first tip must be gone, or the check after the clicks would pass on it.
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.Shows(why); }, 10));

  rig.Tap(wolf);
  rig.Tap(rig.Hero(kEnemy));
  rig.Settle();
  EXPECT_TRUE(rig.RunUntil([&] { return rig.Shows(why); }, 1)) << "after two clicks";

  EXPECT_EQ(Board(), "30 Wolf 4/4 | 30 Wall 1/9");
  EXPECT_EQ(State(), UIstateOptions::normalBattle);
}

TEST_F(GestureTest, ALandedUnitIsPaidForOnlyWhenItsTargetIsChosen) {
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 5));
  CardScript* sniper = rig.Give(kPlayer, Minion("Sniper", 1, 1, kSniperRally));
  rig.Give(kPlayer, Minion("Other", 1, 1));
  // Both cards cost 1 after this spell, so the test also shows that a Sniper sent back to the hand
  // keeps its discount.
  rig.Play(
      kPlayer,
      Spell(
          R"({"do": "buffOthers", "effect": {"costChange": -1}, "targets": "friendly minions inHandFiltered"})"));
  const int unitsSoFar = rig.manager->unitInPlayCounter;

  DropAndAwaitPrompt(sniper);
  rig.Tap(rig.Hero(kEnemy));
  rig.Settle();
  // A warlord is no valid target for this rally, so the landed Sniper goes back to the hand and
  // the count of units in play stands where it was.
  EXPECT_EQ(Board(), "30 [Sniper:1] [Other:1] | 30 Foe 1/5");
  EXPECT_EQ(rig.manager->unitInPlayCounter, unitsSoFar);

  DropAndAwaitPrompt(sniper);
  rig.Tap(foe);
  rig.Settle();
  EXPECT_EQ(Board(), "30 Sniper 1/1 [Other:1] | 30 Foe 1/4");
  // Only the second try was paid for: 10 - 1 = 9, the spell itself costing nothing.
  EXPECT_EQ(rig.Mana(kPlayer), 9);
}

TEST_F(GestureTest, TheEndOfTheTurnGivesUpAChoiceOfTarget) {
  rig.Summon(kEnemy, Minion("Foe", 1, 5));
  DropAndAwaitPrompt(rig.Give(kPlayer, Minion("Sniper", 1, 1, kSniperRally)));
  rig.EndTurn();
  // A unit still waiting for its target returns to the hand at its price of 2, and the prompt goes
  // with it.
  EXPECT_EQ(Side(kPlayer), "30 [Sniper:2]");
  EXPECT_FALSE(rig.IsOn("TargetingPrompt"));
}

TEST_F(GestureTest, TheRulesTakeACardOutOfThePlayersHands) {
  CardScript* card = rig.Give(kPlayer, Minion("Lost", 1, 1));
  rig.Press(card);
  rig.MoveTo(kOpenField);
  // Proves that the drag is under way; otherwise the discard would only hit a card resting in the
  // hand, and the release below would have no gesture to end.
  ASSERT_EQ(State(), UIstateOptions::playingMinion);
  rig.manager->AddDiscardFromHand(card, ActionPriority::Instant);
  rig.Settle();
  rig.Release();

  CardScript* wolf = rig.Summon(kPlayer, Minion("Wolf", 4, 4));
  rig.Press(wolf);
  rig.MoveTo(rig.Hero(kEnemy));
  ASSERT_EQ(State(), UIstateOptions::minionAttacking);
  rig.manager->DestroyUnit(wolf, ActionPriority::Instant);
  rig.Settle();
  rig.Release();
  rig.Settle();
  EXPECT_EQ(Board(), "30 | 30 | Lost Wolf");
  EXPECT_FALSE(rig.IsOn("AimingLine"));
}

TEST_F(GestureTest, AQueuedMoveAndTheRulesDoNotMindANewGesture) {
  CardScript* mage =
      rig.Summon(kPlayer, Minion("Mage", 1, 5, R"("activeAbilities": [{"steps": {"do": "buffOthers",
      "effect": {"attackChange": 1}, "targets": {"who": "friendly minions", "traitsFilter": "canAttack"}}}])"));
  CardScript* wolf = rig.Summon(kPlayer, Minion("Wolf", 4, 4));
  rig.Press(wolf);
  rig.MoveTo(kOpenField);
  // The ability reaches only minions that can attack, so 4 + 1 = 5 shows that the Wolf still
  // counts as one while its attack is being aimed. The gesture itself goes on.
  AI::ExecuteAction(*rig.manager, {PlayerActions::activeAbility, mage});
  rig.Settle();
  EXPECT_EQ(wolf->currentAttack(), 5);
  EXPECT_EQ(State(), UIstateOptions::minionAttacking);
}

TEST_F(RulesTest, TheClockRunsOutOnAPlayerWhoDoesNotChooseATarget) {
  rig.StartBattle({.start = BattleStart::Opening});
  BattleManager& battle = *rig.manager;
  rig.WaitUntil(
      "the player's turn", [&] { return battle.allowPlayerActionsFlag; }, 120);
  CardScript* sniper = rig.Give(kPlayer, Minion("Sniper", 1, 1, R"("target": "enemy units",
      "rally": {"do": "doDamage", "damage": 2, "targets": "target"})"));
  // Taken with the Sniper already in hand, so equality at the end means that it came back at its
  // old cost.
  const std::string before = Side(kPlayer);
  const int mana = rig.Mana(kPlayer);

  AI::ExecuteAction(battle, {PlayerActions::playCard, sniper});
  rig.WaitUntil("the choice of a target",
                [&] { return battle.GetUIState() == UIstateOptions::choosingUnitTarget; });
  rig.WaitUntil(
      "the end of the turn", [&] { return !battle.playerTurnFlag; }, 300);
  EXPECT_EQ(Side(kPlayer), before);
  EXPECT_EQ(rig.Mana(kPlayer), mana);
  EXPECT_EQ(battle.GetUIState(), UIstateOptions::normalBattle);
}

TEST_F(RulesTest, ATransformedWarlordFightsOnWithItsNewAbility) {
  const CardSpec lich(Minion("Lich", 4, 12, fmt::format(R"("cardType": "hero", {})", kZap)));
  CardScript* warlord = rig.Hero(kPlayer);
  rig.manager->AddTransformCard(warlord, lich.definition, ActionPriority::Instant);
  rig.Settle();
  // The transformation keeps the CardScript and gives it the new card, so this pointer stays good
  // while the health becomes the Lich's 12.
  EXPECT_EQ(rig.Hero(kPlayer), warlord);
  EXPECT_EQ(Side(kPlayer), "12");

  // Two turn ends bring the turn round to the player again before the new ability is used.
  rig.EndTurn();
  rig.EndTurn();
  rig.UseAbility(warlord, rig.Hero(kEnemy));
  EXPECT_LT(rig.Hero(kEnemy)->currentHealth, 30);
}

}  // namespace
}  // namespace sb
