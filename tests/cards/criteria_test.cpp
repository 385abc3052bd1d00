/*
 * Tests which cards a criteria accepts and which values a step reads from them, on cards set up by
 * hand. The fixture adds four definitions, builds one or two cards from three of them, and keeps
 * pointers to those cards. Meeting then runs one criteria over all cards and returns those that
 * pass, in the order they were added. Tests change card fields directly, which stays local because
 * gtest builds a new fixture for each test.
 */
#include <gmock/gmock.h>

#include <deque>

#include "board/card/card_script.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "support/content_record.h"

namespace sb {
namespace {

// The text is JSON, so the short form of plain words needs quotes of its own, as in R"("units")".
TargetCriteria Criteria(const char* text) { return ReadContentRecord<TargetCriteria>(text); }

// Bare cards with no battle around them. The rules under test are those of `me`, an opponent's
// card.
class CardCriteria : public testing::Test {
 protected:
  CardCriteria() {
    GameContent::AddCards(R"([
      {"uniqueId": "elf", "cardRace": "Elf", "attack": 2, "maxHealth": 2, "target": "units"},
      {"uniqueId": "orc", "cardRace": "Orc", "attack": 4, "maxHealth": 3, "keywords": "block"},
      {"uniqueId": "lord", "cardType": "hero", "attack": 1, "maxHealth": 30},
      {"uniqueId": "later", "maxHealth": 1, "expansionPack": "Expansion4"}])");
    me = &Add("elf", false);
    twin = &Add("elf", false);
    orc = &Add("orc", true);
    lord = &Add("lord", true);
    // One below its maximum of 3, which makes orc the only damaged card and brings its health down
    // to the attack of me, 2.
    orc->currentHealth = 2;
  }

  // Copies the definition's starting values into the card, since no battle does it here. Expected
  // results below follow from these numbers.
  CardScript& Add(const char* id, bool isPlayer) {
    CardScript& card = cards.emplace_back();
    card.rawCardData = GameContent::Get().FindCard(id);
    card.isPlayer = isPlayer;
    card.cardState = CardStateOptions::inPlay;
    card.block = card.rawCardData->block();
    card.currentBaseAttack = card.rawCardData->attack;
    card.currentHealth = card.currentMaxHealth = card.rawCardData->maxHealth;
    return card;
  }

  // The target matters only to criteria that speak of it; the judging side is that of me in each
  // case.
  CardList Meeting(const char* criteria, const CardScript* target) {
    CardList met;
    for (CardScript& card : cards) {
      if (RawCardScript::CheckIfMeetsCriteria(me, &card, target, Criteria(criteria)))
        met.push_back(&card);
    }
    return met;
  }

  // A deque, because emplace_back at its end leaves references to earlier elements valid. The four
  // pointers below would dangle if a vector had to grow.
  std::deque<CardScript> cards;
  CardScript *me, *twin, *orc, *lord;
};

TEST_F(CardCriteria, CardsAreJudgedFromTheSideOfTheRulesOwnCard) {
  // The card me is left out unless the words are "any", "self" or "includeSelf". With orc as the
  // target, "targetIfMeetsCriteria friendly units" gives nothing, since orc is an enemy. The
  // attack filter of 2 keeps twin (2) and orc (4) and drops lord (1). Where a card is both listed
  // and excluded, as elf is, the exclusion wins.
  const std::pair<const char*, CardList> cases[] = {
      {R"("any")", {me, twin, orc, lord}},
      {R"("self")", {me}},
      {R"("target")", {orc}},
      {R"("friendly units")", {twin}},
      {R"("minions includeSelf")", {me, twin, orc}},
      {R"("enemy warlords")", {lord}},
      {R"("targetIfMeetsCriteria friendly units")", {}},
      {R"({"who": "units includeSelf", "excludeSimilarCards": true})", {orc, lord}},
      {R"({"who": "units", "raceFilter": "Orc", "excludeRace": true})", {twin, lord}},
      {R"({"who": "units", "traitsFilter": "damaged"})", {orc}},
      {R"({"who": "minions", "traitsFilter": "block", "excludeTrait": true})", {twin}},
      {R"({"who": "units", "attackFilter": 2, "attackFilterOption": "EqualOrHigher"})",
       {twin, orc}},
      {R"({"who": "units", "currentHealthFilterOption": "EqualOrLowerToThisUnitAttack"})",
       {twin, orc}},
      {R"({"who": "units", "filterSpecificCards": ["orc", "elf"], "excludeSpecificCards": ["elf"]})",
       {orc}},
  };
  for (const auto& [criteria, expected] : cases)
    EXPECT_EQ(Meeting(criteria, orc), expected) << criteria;
}

TEST_F(CardCriteria, StealthAndCovertHideAUnitFromTheOtherSideOnly) {
  // twin is on the side of me, so its stealth must not matter, while orc and lord are hidden from
  // me.
  twin->stealth = orc->stealth = lord->covert = true;
  const RawCardScript& rules = *me->rawCardData;
  EXPECT_TRUE(rules.IsValidTarget(me, twin));
  EXPECT_FALSE(rules.IsValidTarget(me, orc) || rules.IsValidTarget(me, lord));
  // A card that is about to die is no target even for its own side, and a null target is refused
  // rather than read.
  twin->cardState = CardStateOptions::waitingToDie;
  EXPECT_FALSE(rules.IsValidTarget(me, twin) || rules.IsValidTarget(me, nullptr));
}

TEST_F(CardCriteria, AnAbilityThatIsNotUnlockedHasNoTargets) {
  me->rawCardData = GameContent::AddCards(
      R"({"uniqueId": "mage", "maxHealth": 1, "activeAbilities": {"target": "units"}})");
  me->hasActiveAbility = true;
  EXPECT_TRUE(me->rawCardData->IsValidActiveAbilityTarget(me, orc));
  // With -1 no ability is chosen, so the same orc that was valid a moment ago is refused.
  me->activeAbilityChosen = -1;
  EXPECT_FALSE(me->rawCardData->IsValidActiveAbilityTarget(me, orc));
}

TEST_F(CardCriteria, ADefinitionIsNeverDamagedAndMustBeOfAnOpenExpansion) {
  const auto meets = [](const char* id, const char* criteria) {
    return RawCardScript::CheckIfRawCardMeetsCriteria(GameContent::Get().FindCard(id),
                                                      Criteria(criteria));
  };
  EXPECT_TRUE(meets("orc", R"({"who": "minions", "traitsFilter": "block"})"));
  // With excludeTrait the filter is turned round: orc passes because it lacks root.
  EXPECT_TRUE(meets("orc", R"({"who": "minions", "traitsFilter": "root", "excludeTrait": true})"));
  EXPECT_FALSE(meets("orc", R"({"who": "minions", "traitsFilter": "damaged"})"));
  EXPECT_FALSE(meets("later", R"("minions")"));
}

TEST_F(CardCriteria, ValuesReadTheCardsAndAnAbsentTargetGivesZero) {
  using enum ChooseValueOptions;
  using Step = StandardAbilityLogic;
  // The middle of 1 and 4 is 2.5, which comes out as 2. The next call reads orc's attack, 4, and
  // not the given range of 3 to 3.
  EXPECT_EQ(Step::GetAverageValue(Normal, 1, 4, me, orc), 2);
  EXPECT_EQ(Step::GetAverageValue(TargetAttack, 3, 3, me, orc), 4);
  EXPECT_EQ(Step::NewBuffStat(TargetDamage, 3, {.thisCard = me, .targetCard = orc}), 3);
  // A given amount of 0 does not cancel the value read from the card: me has 2 health, so the
  // result is 2.
  EXPECT_EQ(Step::NewBuffStat(ThisCardHealth, 0, {.thisCard = me}), 2);
  EXPECT_EQ(Step::NewBuffStat(TargetHealth, 2, {.thisCard = me}), 0);
}

TEST_F(CardCriteria, OnlyEffectsThatEndTogetherMerge) {
  CardEffect buff;
  buff.buffType = BuffType::addStats;
  buff.enchantingCard = me;
  EXPECT_TRUE(buff.CanAbsorb(buff));
  // Sets one flag at a time on a fresh copy, so each must prevent the merge by itself.
  for (bool CardEffect::*flag : {&CardEffect::extrinsic, &CardEffect::permanentBuff,
                                 &CardEffect::untilEndOfTurn, &CardEffect::doNotStack}) {
    CardEffect other = buff;
    other.*flag = true;
    EXPECT_FALSE(buff.CanAbsorb(other));
  }

  HandEffect authored;
  *authored.cardEffect = buff;
  // Asked in both directions, because either effect may be the one that would take in the other.
  const CardEffectPtr shared = authored.GetNewInstanceOfThisEffect()->cardEffect;
  EXPECT_FALSE(shared->CanAbsorb(buff) || buff.CanAbsorb(*shared));
}

}  // namespace
}  // namespace sb
