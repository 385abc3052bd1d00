// Cards whose steps are easy to write wrongly, played in a real battle.
#include <gtest/gtest.h>

#include "cards/model/raw_card_script.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// The rig is a member, so every test starts from a battle of its own.
class IntricateCards : public testing::Test {
 protected:
  // Sends a unit to the graveyard by the ordinary route, summoned and then destroyed by a played
  // spell, so that whatever reacts to a death can do so.
  void Bury(const char* id) { rig.Play(kPlayer, kDestroy, rig.Summon(kPlayer, id)); }

  BattleRig rig;
  // The target is "minions" without a side, so the spell can be aimed at either player's minion.
  const CardSpec kDestroy{R"({"cardType": "targetedSpell", "target": "minions",
                              "spell": {"do": "destroy", "targets": "target"}})"};
};

TEST_F(IntricateCards, MinionsChangeSides) {
  CardScript* brawler = rig.Summon(kEnemy, "neutral_tavern_brawler");
  CardScript* turncoat = rig.Play(kPlayer, "neutral_turncoat", brawler);
  // Both lists are compared whole: the brawler has come over, and the turncoat, though played by
  // the player, stands with the enemy.
  EXPECT_EQ(rig.Units(kPlayer), CardList{brawler});
  EXPECT_EQ(rig.Units(kEnemy), CardList{turncoat});

  CardScript* farmer = rig.Summon(kEnemy, "neutral_angry_farmer");
  rig.Play(kPlayer, "vampire_change_partners", farmer);
  EXPECT_EQ(rig.Units(kPlayer), CardList{farmer});
  // The second card is an exchange: gaining the farmer sends the brawler back.
  EXPECT_FALSE(brawler->isPlayer);
}

TEST_F(IntricateCards, TheGraveyardFeedsTheUndead) {
  CardScript* herd = rig.Give(kPlayer, "undead_herd_of_the_dead");
  // Read before any death, so the test checks the drop of 2 and not the card's printed cost.
  const int fullCost = herd->currentCost();
  Bury("undead_crypt_crawler");  // With its two copies.
  Bury("undead_zombie");
  EXPECT_EQ(herd->currentCost(), fullCost - 2);

  CardScript* raider = rig.Play(kPlayer, "undead_barrow_raider");
  EXPECT_GT(raider->currentAttack(), raider->rawCardData->attack);
  rig.Play(kPlayer, "undead_class_reunion");
  EXPECT_EQ(Count(rig.Units(kPlayer)), 3);
  rig.Play(kPlayer, "undead_book_of_names");
  EXPECT_EQ(Count(rig.Hand(kPlayer)), 3);
}

TEST_F(IntricateCards, DiscountsAndTaxesReachOnlyTheRightCardsAndEnd) {
  CardScript* spell = rig.Give(kPlayer, "watcher_thunderbolt");
  CardScript* minion = rig.Give(kPlayer, "neutral_yeti");
  // Taken while no other card affects the cost; each check below is relative to it.
  const int printed = spell->currentCost();

  CardScript* seer = rig.Play(kPlayer, "watcher_silver_seer");
  EXPECT_EQ(spell->currentCost(), printed - 1);
  // The seer's discount is for spells, so the minion in the same hand keeps its full cost.
  EXPECT_EQ(minion->currentCost(), minion->rawCardData->manaCost);
  rig.Play(kPlayer, kDestroy, seer);
  // The discount lasts only while the seer is in play.
  EXPECT_EQ(spell->currentCost(), printed);

  rig.Play(kPlayer, "watcher_tide_novice");
  EXPECT_EQ(spell->currentCost(), printed - 1);
  // The novice is still alive, so the cost goes back because a spell was played, not because its
  // source is gone.
  rig.Play(kPlayer, "watcher_spark", rig.Hero(kEnemy));
  EXPECT_EQ(spell->currentCost(), printed);

  rig.Summon(kEnemy, "watcher_spell_warden");
  // A tax from the enemy's side reaches this hand and raises the cost above the printed one.
  EXPECT_EQ(spell->currentCost(), printed + 1);
}

TEST_F(IntricateCards, ADrummedMinionAttacksAtOnceAndTheKnifeKills) {
  CardScript* yeti = rig.Summon(kEnemy, "neutral_yeti");
  // The drummer has to be there before the knife is played, as the knife must be able to act in
  // the turn it arrives.
  rig.Summon(kPlayer, "orc_mob_drummer");
  CardScript* knife = rig.Play(kPlayer, "vampire_velvet_knife");
  ASSERT_TRUE(knife->canAct);
  rig.Attack(knife, yeti);
  EXPECT_FALSE(yeti->IsInPlay());
}

TEST_F(IntricateCards, WhatIsDelayedHappensOnTime) {
  CardScript* doomed = rig.Summon(kEnemy, "neutral_yeti");
  rig.Play(kPlayer, "vampire_moonstruck_hunter");
  rig.Play(kPlayer, "undead_mark_of_doom", doomed);
  rig.Play(kPlayer, "orc_grandfathers_cleaver");
  EXPECT_EQ(rig.Hero(kPlayer)->currentAttack(), 6);

  // The first call ends the player's turn: 4 of the warlord's 6 attack go and 2 stay, while the
  // doomed yeti lives on. The second ends the enemy's turn, and only then does the yeti die.
  rig.EndTurn();
  EXPECT_EQ(rig.Hero(kPlayer)->currentAttack(), 2);
  EXPECT_TRUE(doomed->IsInPlay());
  rig.EndTurn();
  EXPECT_FALSE(doomed->IsInPlay());
  // The hunter was the player's only minion, so position 0 shows what it has become.
  EXPECT_EQ(rig.Units(kPlayer).at(0)->rawCardData->uniqueId, "vampire_werewolf");
}

TEST_F(IntricateCards, AWarlordsTraitIsAnAuraAndItsPowerFindsItself) {
  PrebuiltDeck deck = PlainDeck(CardSpec("orc_warlord").definition);
  deck.aiLevel = 20;
  deck.chosenHeroTrait = ChosenSkill::Second;
  rig.StartBattle({.playerDeck = deck});
  // The goblins arrive after the battle starts, so the trait must reach later units too, and only
  // on its own side: 2 health here against 1 for the enemy's.
  EXPECT_EQ(rig.Summon(kPlayer, "orc_goblin")->currentHealth, 2);
  EXPECT_EQ(rig.Summon(kEnemy, "orc_goblin")->currentHealth, 1);

  // Starts a second battle on the same rig, so cards from the first must not be used below.
  rig.StartBattle({.playerDeck = PlainDeck(CardSpec("vampire_warlord").definition)});
  rig.Play(kPlayer, "vampire_willing_acolyte");
  rig.UseAbility(rig.Hero(kPlayer), rig.Hero(kEnemy));
  // The power was aimed at the enemy warlord, but the point of damage is looked for on the
  // player's own.
  EXPECT_EQ(rig.Hero(kPlayer)->GetCurrentDamage(), 1);
}

}  // namespace
}  // namespace sb
