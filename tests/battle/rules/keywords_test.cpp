// Rally, backlash, growth, root and disenchant are tested with the triggers and the steps.
#include "battle/rules/rules_rig.h"

namespace sb {
namespace {

std::string Keywords(std::string_view list) { return fmt::format(R"("keywords": [{}])", list); }

// ByWarlord is the player's warlord striking the foe, in which case the ally only looks on.
enum class Blow { AtFoe, AtWarlord, ByWarlord };

struct FightCase {
  const char* name;
  const char* allyKeywords;
  const char* foeKeywords;
  Blow blow;
  const char* board;
};

// The three common outcomes, starting from 20 health for the player's warlord, Ally 2/9 and Foe
// 3/9. In an exchange both strike: 9 - 3 = 6 and 9 - 2 = 7. A blow at the enemy warlord costs it
// 2, and its own attack of 2 brings the Ally to 7.
constexpr const char* kRefused = "20 Ally 2/9 | 30 Foe 3/9";
constexpr const char* kExchange = "20 Ally 2/6 | 30 Foe 3/7";
constexpr const char* kWarlordHit = "20 Ally 2/7 | 28 Foe 3/9";

constexpr FightCase kFights[] = {
    {"plain", "", "", Blow::AtFoe, kExchange},
    {"ranged", R"("ranged")", "", Blow::AtFoe, "20 Ally 2/9 | 30 Foe 3/7"},
    {"bodyguard", "", R"("bodyguard")", Blow::AtWarlord, kRefused},
    {"hiddenBodyguard", "", R"("bodyguard", "stealth")", Blow::AtWarlord, kWarlordHit},
    {"fearedBodyguard", "", R"("bodyguard", "fear")", Blow::AtWarlord, kWarlordHit},
    {"fear", "", R"("fear")", Blow::AtFoe, kRefused},
    {"fearless", R"("fearless")", R"("fear")", Blow::AtFoe, kExchange},
    {"warlordsKnowNoFear", "", R"("fear")", Blow::ByWarlord, "17 Ally 2/9 | 30 Foe 3/7"},
    {"stealth", "", R"("stealth")", Blow::AtFoe, kRefused},
    {"covert", "", R"("covert")", Blow::AtFoe, kExchange},
    {"bloodLink", R"("bloodLink")", "", Blow::AtFoe, "21 Ally 2/6 | 30 Foe 3/7"},
    {"cantAttack", R"("cantAttack")", "", Blow::AtFoe, kRefused},
    {"tainted", "", R"("tainted")", Blow::ByWarlord, kRefused},
    {"block", "", R"("block")", Blow::AtWarlord, kRefused},
    {"flying", R"("flying")", R"("block")", Blow::AtWarlord, kWarlordHit},
    {"coward", R"("coward")", "", Blow::AtWarlord, kRefused},
    {"invulnerable", "", R"("invulnerable")", Blow::AtFoe, "20 Ally 2/6 | 30 Foe 3/9"},
};

TEST_F(RulesTest, KeywordsDecideAFight) {
  for (const FightCase& fight : kFights) {
    Restart();
    // Below the full 30 there is room for a heal, which the bloodLink row needs to show 21.
    rig.Hero(kPlayer)->currentHealth = 20;
    CardScript* ally = rig.Summon(kPlayer, Minion("Ally", 2, 9, Keywords(fight.allyKeywords)));
    CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 3, 9, Keywords(fight.foeKeywords)));
    rig.Attack(fight.blow == Blow::ByWarlord ? rig.Hero(kPlayer) : ally,
               fight.blow == Blow::AtWarlord ? rig.Hero(kEnemy) : foe);
    EXPECT_EQ(Board(), fight.board) << fight.name;
    // Board() prints no card state, so an attacker stuck halfway would go unnoticed without this.
    EXPECT_EQ(ally->cardState, CardStateOptions::inPlay) << fight.name;
  }
}

TEST_F(RulesTest, KeywordsShieldFromSpellsAndAbilitiesAlike) {
  struct Case {
    const char* foe;
    bool atWarlord;
    int damage;
  };
  // Ability and Bolt deal 1 + 2 = 3 when both get through and 0 when neither does. So a bodyguard
  // guards its warlord against both, while block lets both pass and magicResistance takes nothing
  // off this damage.
  for (const Case& shield :
       {Case{R"("keywords": ["stealth"])", false, 0}, Case{R"("keywords": ["covert"])", false, 0},
        Case{R"("keywords": ["bodyguard"])", true, 0}, Case{R"("keywords": ["block"])", true, 3},
        Case{R"("magicResistance": 5)", false, 3}}) {
    Restart();
    CardScript* mage =
        rig.Summon(kPlayer, Minion("Mage", 1, 1, R"("activeAbilities": [{"target": "units",
        "steps": {"do": "doDamage", "damage": {"amount": 1, "type": "Magic"}, "targets": "target"}}])"));
    CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 3, 9, shield.foe));
    CardScript* target = shield.atWarlord ? rig.Hero(kEnemy) : foe;
    rig.UseAbility(mage, target);
    rig.Play(kPlayer, Bolt(), target);
    EXPECT_EQ(target->GetCurrentDamage(), shield.damage) << shield.foe;
  }
}

TEST_F(RulesTest, OnlyHasteActsAtOnceAndNobodyTwice) {
  // The spell below finds this card by its uniqueId, so the spec has to exist before the spell is
  // played.
  const CardSpec swift(
      Minion("Swift", 2, 9, R"("uniqueId": "swift", "keywords": ["haste", "stealth"])"));
  CardScript* slow = rig.Play(kPlayer, Minion("Slow", 5, 9));
  rig.Attack(slow, rig.Hero(kEnemy));
  EXPECT_EQ(Side(kEnemy), "30");

  rig.Play(kPlayer, Spell(R"({"do": "transformUnit", "card": "swift", "targets": "minions"})"));
  // The transformed unit is still the same CardScript, now with haste. Of its two attacks only the
  // first counts, 30 - 2 = 28, and it ends the stealth.
  EXPECT_TRUE(slow->canAct);
  rig.Attack(slow, rig.Hero(kEnemy));
  rig.Attack(slow, rig.Hero(kEnemy));
  EXPECT_EQ(Side(kEnemy), "28");
  EXPECT_FALSE(slow->stealth);
}

TEST_F(RulesTest, ABerserkerStrikesWhomTheSharedNumbersPick) {
  // With no attack it never hurts a berserker, and its 9 health outlasts four blows of 2 even if
  // all fall on it.
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 0, 9));
  const CardSpec berserker(Minion("Berserker", 2, 9, Keywords(R"("berserk")")));
  for (int blow = 0; blow < 4; ++blow) {
    CardScript* ally = rig.Summon(kPlayer, berserker);
    // Works out the pick in advance from the manager's current shared number, so this has to stand
    // before the attack: 0 means the warlord, anything else the foe.
    const CardScript* victim =
        SharedRandom(rig.manager->sharedRandom).GetRandomInt(0, 2) == 0 ? rig.Hero(kEnemy) : foe;
    const int health = victim->currentHealth;
    rig.Attack(ally, foe);
    EXPECT_EQ(victim->currentHealth, health - 2);
  }
}

TEST_F(RulesTest, ABuildingBlocksAndTheCondemnedDieAtTheirTurnsEnd) {
  CardScript* ally = rig.Summon(kPlayer, Minion("Doomed", 2, 9, Keywords(R"("condemned")")));
  rig.Summon(kEnemy, Minion("Wall", 0, 5, R"("cardType": "building")"));
  // The wall turns this attack away, so the warlord and the wall keep their health. Recruit in the
  // result is the card the opponent draws as its turn begins.
  rig.Attack(ally, rig.Hero(kEnemy));
  rig.EndTurn();
  EXPECT_EQ(Board(), "30 | 30 Wall 0/5 [Recruit:1] | Doomed");
}

TEST_F(RulesTest, TheInvulnerableAreNeitherDestroyedNorTransformed) {
  const CardSpec token(Minion("Token", 1, 1, R"("uniqueId": "token")"));
  rig.Summon(kEnemy, Minion("Idol", 3, 3, Keywords(R"("invulnerable")")));
  rig.Play(
      kPlayer,
      Spell(
          R"([{"do": "destroy", "targets": "minions"}, {"do": "transformUnit", "card": "token", "targets": "minions"}])"));
  EXPECT_EQ(Side(kEnemy), "30 Idol 3/3");
}

}  // namespace
}  // namespace sb
