/*
 * Checks the rules that turn card data into what players see: traits, texts, sounds, current
 * values, effect descriptions, hero levels and shop pictures. The definition tests load small
 * cards that refer to one another and read values through those references. The entity test adds
 * effects to one card step by step, so its later checks build on the earlier ones. The rest call
 * their functions directly with worked values.
 */
#include <gmock/gmock.h>

#include "cards/content/game_content.h"
#include "cards/model/entity_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "engine/localization.h"

namespace sb {
namespace {

// Adds a copy of the effect to the card and returns that copy, so a test can adjust it afterwards
// without changing the original. Copies are appended, and the order decides between effects that
// exclude each other.
CardEffectPtr Lend(EntityScript& card, const CardEffect& effect) {
  return card.activeEffects.emplace_back(effect.GetNewInstanceOfThisEffect());
}

CardEffect StatChange(int attack) {
  CardEffect effect;
  effect.buffType = BuffType::addStats;
  effect.attackChange = attack;
  return effect;
}

TEST(CardDefinition, AKeywordCountsOnlyOnTheKindsOfCardThatItAppliesTo) {
  RawCardScript card;
  card._ranged = card._fear = card._block = card.actsOnGrowth = true;
  // Any magic resistance counts as one trait whatever its amount, which with the four flags makes
  // the 5 expected of a minion.
  card._magicResistance = 2;
  using enum CardTypeOptions;
  for (const auto& [type, count] :
       {std::pair{minion, 5}, {hero, 4}, {building, 4}, {heroTrait, 2}, {targetedSpell, 0}}) {
    card.cardType = type;
    EXPECT_EQ(card.CountTraits(), count) << EnumName(type);
  }
  card.actsOnRally = card.showRoot = true;
  EXPECT_EQ(card.CountShowTraits(), 2);
}

TEST(CardDefinition, TextsComeFromTheCardOrItsLenderAndFollowTheLanguage) {
  const RawCardScript* boss = GameContent::AddCards(R"([
    {"uniqueId": "t_boss", "cardType": "hero", "maxHealth": 9, "referenceCard": "t_king",
     "flavorText": "Own.", "activeAbilitiesTextReferenceId": "t_king",
     "activeAbilities": {"manaCost": 3}},
    {"uniqueId": "t_king", "cardType": "hero", "maxHealth": 9, "cardName": "King",
     "activeAbilities": {"abilityDesc": "[[haste]], [[haste]] and [[Haste]]"}}])");
  // The boss has no name and borrows that of its reference card, but its own flavor text wins over
  // the borrowed one.
  EXPECT_EQ(boss->GetLocalizedCardName(), "King");
  EXPECT_EQ(boss->GetLocalizedFlavourText(), "Own.");
  // The cost is the boss's own, while the text comes from the king. Each lower-case marker is
  // replaced, and the one with a capital letter matches no keyword and stays as written.
  EXPECT_EQ(boss->GetLocalizedCombinedCardDesc(0),
            "<b>(3)</b> <b>Haste</b>, <b>Haste</b> and [[Haste]]");
  EXPECT_EQ(boss->GetLocalizedCombinedCardDesc(-1), "");

  // The key is the word Desc followed directly by the id t_king and the ability's index. The boss
  // looks up the king's term because it refers to the king for its ability texts.
  Localization::AddTerm("es", "Card_Abilities/Ability_Desct_king-0", "Da [[haste]]");
  Localization::SetLanguage("es");
  EXPECT_EQ(boss->GetLocalizedAbilityDesc(0), "Da <b>Prisa</b>");
  // The language is shared by the whole program, so it is put back for the tests that follow.
  Localization::SetLanguage("en");
}

TEST(CardDefinition, SoundsComeFromTheEndOfTheChainAndFallBackOnTheDefault) {
  const RawCardScript* card = GameContent::AddCards(R"([
    {"uniqueId": "t_a", "maxHealth": 1, "chatAudioReferenceCard": "t_b", "deathAudio": "own"},
    {"uniqueId": "t_b", "maxHealth": 1, "chatAudioReferenceCard": "t_c"},
    {"uniqueId": "t_c", "maxHealth": 1, "deathAudio": {"clip": "groan", "volume": 0.5},
     "defaultChatSound": "hum", "chat4Sound": "oops"}])");
  // The chain runs from t_a through t_b to t_c, and the sound at its end is used even though t_a
  // has a death sound of its own.
  EXPECT_EQ(card->GetDeathSound().clip.Name(), "groan");
  // Index 10 reads chat4Sound. The other two have no sound of their own and get the default.
  EXPECT_EQ(card->GetChatSound(10).clip.Name(), "oops");
  EXPECT_EQ(card->GetChatSound(0).clip.Name(), "hum");
  EXPECT_EQ(card->GetChatSound(12).clip.Name(), "hum");
}

TEST(EntityState, CurrentValuesFollowTheEffectsInForce) {
  RawCardScript definition;
  definition.manaCost = 1;
  definition.cardRace = CardRace::Elf;
  EntityScript card;
  card.rawCardData = &definition;
  card.currentBaseAttack = 2;

  Lend(card, StatChange(3))->extrinsic = true;
  Lend(card, StatChange(-6));
  Lend(card, {})->costChange = -3;
  // 2 + 3 - 6 gives -1, which is raised to 0.
  EXPECT_EQ(card.currentAttack(), 0);
  // The extrinsic 3 is taken off the value already raised to 0, so this is 0 - 3 and not 2 - 6.
  EXPECT_EQ(card.currentIntrinsicAttack(), -3);
  EXPECT_EQ(card.currentCost(), 0);

  for (const CardRace race : {CardRace::Orc, CardRace::Undead}) {
    const CardEffectPtr change = Lend(card, {});
    change->buffType = BuffType::changeRace;
    change->newRace = race;
  }
  // Both race changes are in force, and the later one decides.
  EXPECT_EQ(card.cardRace(), CardRace::Undead);

  for (const DefinedTrait trait : {DefinedTrait::flying, DefinedTrait::haste}) {
    const CardEffectPtr keyword = Lend(card, {});
    keyword->buffType = BuffType::addTrait;
    keyword->trait = trait;
  }
  // Flying is both in force and shown, whereas haste gained in the same way is not shown.
  EXPECT_TRUE(card.currentFlying() && card.showFlying());
  EXPECT_FALSE(card.showHaste());
}

TEST(EffectDescription, IsBuiltFromTheChangesUnlessItHasAText) {
  CardEffect effect = StatChange(-1);
  // Attack comes first, then health, and an unchanged value is written as a plain 0.
  EXPECT_EQ(GameStaticData::GetEffectDesc(effect), "-1 / 0");
  effect.buffType = BuffType::addTrait;
  effect.trait = DefinedTrait::magicResistance;
  effect.magicResistance = 2;
  // The attack change of -1 is still set, but a trait effect describes only its trait.
  EXPECT_EQ(GameStaticData::GetEffectDesc(effect), "+2 Magic resistance");
  effect.effectText = "untranslated";
  EXPECT_EQ(GameStaticData::GetEffectDesc(effect), "untranslated");
}

TEST(ExperienceCurve, EachLevelTakesOneStepMoreThanTheLast) {
  VarsGlobal vars;
  vars.heroLvl2XP = 100;
  vars.maxHeroLevel = 10;
  // Leaving level n takes n times 100 points, so level 3 starts at 100 + 200 = 300 and level 10 at
  // 4500. At the top level points keep counting: 5499 gives 999, one more starts again at 0, and
  // from there the count no longer wraps.
  const std::array<int, 3> cases[] = {{0, 1, 0},     {100, 2, 0},       {299, 2, 199},
                                      {300, 3, 0},   {4500, 10, 0},     {5499, 10, 999},
                                      {5500, 10, 0}, {99999, 10, 94499}};
  for (const auto& [points, level, inLevel] : cases) {
    EXPECT_EQ(vars.GetHeroLevel(points), level) << points;
    EXPECT_EQ(vars.GetXPInLevel(points), inLevel) << points;
  }
  EXPECT_EQ(vars.GetHeroLevel(vars.GetHeroXP(7)), 7);
  EXPECT_EQ(VarsGlobal().GetProgressInLevel(50), 0);
}

TEST(ShopPictures, ALargerOfferGoesAsFarAsTheListDoes) {
  CardSprites sprites;
  sprites.shopBoosterSpritesOrc = {Picture("1"), Picture("3"), Picture("5"), Picture("10")};
  // The count need not match a picture's name: 9 packs use the third picture, and 90 stay with the
  // last.
  for (const auto& [packs, name] :
       {std::pair{2, "1"}, {3, "3"}, {9, "5"}, {12, "10"}, {90, "10"}}) {
    EXPECT_EQ(sprites.GetBoosterSprite(packs, CardArmy::Orcs).Name(), name) << packs;
  }
  // No gem pictures were set, so the result is an empty picture.
  EXPECT_FALSE(sprites.GetGemsSprite(2500));
}

TEST(OpeningRow, TheSecondPlayersSixCardsLieSideBySideOnTheScreen) {
  const float width = 2.6f * GameContent::Get().globalVars.cardMulliganScale;
  const auto x = [](int index, int size) {
    return SupportMethods::GetCardInMulliganPos(index, size).x;
  };
  // Positions run from right to left, and neighbors must be further apart than one scaled card is
  // wide.
  for (int i = 1; i < 6; ++i) EXPECT_GT(x(i - 1, 6) - x(i, 6), width);
  // The first card lies furthest right, so its outer edge is the one that could leave the screen.
  EXPECT_LT(x(0, 6) + width / 2, 17.7f / 2);
  EXPECT_NEAR(x(1, 4), 1.8f, 1e-5f);
}

TEST(PasswordMask, HasOneStarForEachCharacter) {
  // The middle letter takes two bytes in UTF-8, so counting bytes would give four stars.
  EXPECT_EQ(SupportMethods::TurnToAsterisk("año"), "***");
}

}  // namespace
}  // namespace sb
