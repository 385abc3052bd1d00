/*
 * Plays short scripted battles on the rig and checks when triggers fire, how long auras hold, and
 * how buffs, stat swaps and hand effects mix with them. The cards are written on the spot as JSON
 * text. A table drives the trigger test, one run for each row. The other tests read units directly
 * or compare the text from Side, which gives the warlord's health, then units as name
 * attack/health, then hand cards as [name:cost].
 */
#include "battle/rules/rules_rig.h"

namespace sb {
namespace {

// A Watcher with the trigger strikes the enemy warlord for 1 each time that it fires. The script
// is the same for all; the string holds the count of firings after each of its moves.
struct TriggerCase {
  const char* name;
  // Pasted in front of the steps as it stands, so a text that is not empty must end with a comma.
  const char* settings;
  const char* firings;
};

// The counts add up along a row. onTurnEnd goes to 1 when the player's turn ends, stays there
// through the enemy's, and reaches 2 a round later; growth fires on the first return of the turn
// and not on the second.
constexpr TriggerCase kTriggers[] = {
    // Watcher played, Ally played, Ally attacks, Ally healed, Foe killed, turn ends, turn returns,
    // both again, Watcher killed.
    {"rally", "", "1 1 1 1 1 1 1 1 1"},
    {"onCardPlayed", R"("played": "friendly minions",)", "0 1 1 1 1 1 1 1 1"},
    {"onAttack", R"("attacker": "friendly minions",)", "0 0 1 1 1 1 1 1 1"},
    {"whenDamaged", R"("damaged": "enemy minions",)", "0 0 1 1 2 2 2 2 2"},
    {"whenHealed", "", "0 0 0 1 1 1 1 1 1"},
    {"onUnitDeath", "", "0 0 0 0 1 1 1 1 1"},
    {"onTurnEnd", "", "0 0 0 0 0 1 1 2 2"},
    {"onTurnStart", R"("turn": "Enemy",)", "0 0 0 0 0 1 1 2 2"},
    {"onCardDraw", R"("ownDrawsOnly": true,)", "0 0 0 0 0 0 1 2 2"},
    {"growth", "", "0 0 0 0 0 0 1 1 1"},
    {"backlash", "", "0 0 0 0 0 0 0 0 1"},
};

class TriggerTest : public RulesTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, FiresAtItsMomentOnly) {
  std::string firings;
  // Reads the firings off the damage done: 28 health left of 30 means two. Nothing else in the
  // script may hurt the enemy warlord, or the count would be off.
  const auto count = [&] { firings += fmt::format(" {}", 30 - rig.Hero(kEnemy)->currentHealth); };
  // Four health outlast Ally's attack of 2, so Foe dies only at the Bolt, and its wound and its
  // death fall under separate counts.
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 1, 4));

  CardScript* watcher = rig.Play(
      kPlayer,
      Minion(
          "Watcher", 1, 1,
          fmt::format(
              R"("{}": {{{} "steps": {{"do": "doDamage", "damage": 1, "targets": "enemy warlords"}}}})",
              GetParam().name, GetParam().settings)));
  count();
  CardScript* ally = rig.Play(kPlayer, Minion("Ally", 2, 5, R"("keywords": ["haste"])"));
  count();
  rig.Attack(ally, foe);
  count();
  rig.Play(kPlayer, Spell(R"({"do": "doHeal", "heal": 1, "targets": "target"})", "units"), ally);
  count();
  rig.Play(kPlayer, Bolt(), foe);
  count();
  rig.EndTurn();
  count();
  rig.EndTurn();
  count();
  // A whole round with one count at its end, so that it is the player's turn again for the last
  // Bolt.
  rig.EndTurn();
  rig.EndTurn();
  count();
  rig.Play(kPlayer, Bolt(), watcher);
  count();
  // Drops the space that count() puts before the first number.
  EXPECT_EQ(firings.substr(1), GetParam().firings);
}

// The trigger's name is also the test's name, so no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Rules, TriggerTest, testing::ValuesIn(kTriggers),
                         [](const auto& info) { return info.param.name; });

// The effect goes in as a JSON object of its own, while targets is a bare phrase that gets its
// quotes here.
std::string AuraOf(std::string_view effect, std::string_view targets = "friendly minions") {
  return Minion(
      "Banner", 0, 2,
      fmt::format(
          R"("whileInPlay": {{"do": "buffOthers", "effect": {}, "targets": "{}", "anim": "nature"}})",
          effect, targets));
}

TEST_F(RulesTest, AnAuraReachesLatecomersOnceAndEndsWithItsSource) {
  // Used only through its id, which the transformUnit step below names. Its 7/7 cannot be mistaken
  // for a unit with or without the aura.
  const CardSpec token(Minion("Token", 7, 7, R"("uniqueId": "aura_token")"));
  for (const char* removal :
       {R"("do": "destroy")", R"("do": "disenchant")", R"("do": "recallToOwnerHand")",
        R"("do": "transformUnit", "card": "aura_token")", R"("do": "stealMinion")"}) {
    SCOPED_TRACE(removal);
    Restart();
    CardScript* early = rig.Summon(kPlayer, Minion("Early", 1, 1));
    CardScript* banner = rig.Play(kPlayer, AuraOf(R"({"attackChange": 1, "healthChange": 2})"));
    CardScript* late = rig.Play(kPlayer, Minion("Late", 1, 1));
    // 1/1 with +1/+2 is 2/3 for both, whether the unit came before the aura or after it; landing
    // twice on Late would show 3/5. The Banner does not buff itself.
    EXPECT_EQ(Side(kPlayer), "30 Early 2/3 Banner 0/2 Late 2/3");

    rig.Play(kPlayer, Spell(fmt::format(R"({{{}, "targets": "target"}})", removal), "minions"),
             banner);
    // Checks the two units rather than Side, whose text would differ with what each removal does
    // to the Banner.
    for (const CardScript* unit : {early, late}) {
      EXPECT_EQ(unit->currentAttack(), 1);
      EXPECT_EQ(unit->currentHealth, 1);
    }
  }
}

// Every call returns only once the queue has come to rest.
TEST_F(RulesTest, AurasThatCannotLandOrUndoEachOtherComeToRest) {
  rig.Summon(kPlayer, AuraOf(R"({"buffType": "swapStats"})", "warlords"));
  CardScript* unit = rig.Summon(kEnemy, Minion("Pawn", 1, 1));
  rig.Summon(kPlayer, AuraOf(R"({"trait": "flying"})", "enemy minions"));
  // Gives and takes the same trait on the same Pawn. Were each aura to answer the other's change,
  // this call would not return.
  rig.Summon(kPlayer, AuraOf(R"({"buffType": "removeTrait", "trait": "flying"})", "enemy minions"));
  rig.Play(kPlayer, Bolt(), unit);
  EXPECT_FALSE(unit->IsInPlay());
}

TEST_F(RulesTest, BuffsStayApartFromAurasAndFromOtherTargets) {
  CardScript* first = rig.Summon(kPlayer, Minion("First", 1, 1));
  rig.Summon(kPlayer, Minion("Second", 1, 1));
  rig.Play(kPlayer,
           Spell(R"({"do": "buffOthers", "effect": {"attackChange": 1}, "targets": "minions"})"));
  // Summoned after the first spell, so the Banner itself misses that +1 and stays 0/2.
  CardScript* banner = rig.Summon(kPlayer, AuraOf(R"({"attackChange": 2})"));
  rig.Play(kPlayer,
           Spell(R"({"do": "buffOthers", "effect": {"attackChange": 4}, "targets": "target"})",
                 "minions"),
           first);
  // First has 1 + 1 + 2 + 4 = 8 attack; Second has 1 + 1 + 2 = 4, without the buff aimed at First
  // alone.
  EXPECT_EQ(Side(kPlayer), "30 First 8/1 Second 4/1 Banner 0/2");

  // Only the aura's 2 may go with the Banner: 8 falls to 6 and 4 to 2, and the buffs from spells
  // stay.
  rig.Play(kPlayer, Bolt(), banner);
  EXPECT_EQ(Side(kPlayer), "30 First 6/1 Second 2/1");
}

TEST_F(RulesTest, AHealthAuraOutlastsASwapOfStats) {
  CardScript* unit = rig.Summon(kPlayer, Minion("Pawn", 2, 4));
  CardScript* banner = rig.Summon(kPlayer, AuraOf(R"({"healthChange": 3})"));
  rig.Play(
      kPlayer,
      Spell(
          R"({"do": "buffOthers", "effect": {"buffType": "swapStats", "untilEndOfTurn": true}, "targets": "target"})",
          "minions"),
      unit);
  // Ends the swap as well as the turn, so maximum health must be back at 4 + 3 = 7. It also makes
  // it the enemy's turn, in which the enemy plays the Bolt.
  rig.EndTurn();
  EXPECT_EQ(unit->currentMaxHealth, 7);
  rig.Play(kEnemy, Bolt(), banner);
  EXPECT_EQ(unit->currentMaxHealth, 4);
}

TEST_F(RulesTest, AHandEffectLandsOnceACardUntilItIsUsedUp) {
  CardScript* first = rig.Give(kPlayer, Minion("First", 1, 1));
  rig.Play(
      kPlayer,
      Spell(
          R"({"do": "buffHand", "hand": {"effect": {"costChange": -1}, "targets": "minions", "numberOfUses": 1}})"));
  // Given after the spell, and still cheaper: the effect also reaches cards that join the hand
  // later.
  rig.Give(kPlayer, Minion("Second", 1, 1));
  EXPECT_EQ(Side(kPlayer), "30 [First:1] [Second:1]");

  // Playing a card is what spends the single use, not making it cheaper in hand, so Second goes
  // back from 1 to 2.
  rig.Play(first);
  EXPECT_EQ(Side(kPlayer), "30 First 1/1 [Second:2]");
  EXPECT_EQ(rig.Mana(kPlayer), 9);
}

}  // namespace
}  // namespace sb
