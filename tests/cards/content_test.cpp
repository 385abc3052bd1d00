/*
 * Tests the game content that ships with the program and the JSON reader behind
 * GameContent::AddCards. The first tests walk the loaded data across all languages, looking for
 * absent terms, lost value places and forbidden words. The last two feed small definitions to
 * AddCards, once to see short forms grow into full fields, once to see mistakes reported with
 * their path. The current language is shared state, so the tests that switch it note the former
 * one first and set it again at the end.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "base/json.h"
#include "base/math.h"
#include "cards/content/game_content.h"
#include "cards/model/keywords.h"
#include "cards/model/raw_card_script.h"
#include "engine/localization.h"

namespace sb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CardContent, TheShippedContentLoadsWithTheValuesThatABattleNeeds) {
  const GameContent& content = GameContent::Get();
  ASSERT_FALSE(content.heroCollection.cardLibrary.empty());
  ASSERT_FALSE(content.Decks("prebuilt").deckCollection.empty());
  EXPECT_GT(content.globalVars.GetHeroLevel(100'000), 1);

  // This definition must exist but do nothing visible: no custom icon, no rally, and no entry
  // under its id in cardCollection. The ASSERT comes first because the next lines dereference the
  // pointer.
  const RawCardScript* inert = content.globalVars.unavailablePower;
  ASSERT_NE(inert, nullptr);
  EXPECT_FALSE(inert->showCustomAbilityIcon() || inert->actsOnRally);
  EXPECT_EQ(content.cardCollection.GetCard(inert->uniqueId), nullptr);
}

TEST(CardContent, EveryKeywordIsNamedAndExplainedInEveryLanguage) {
  for (const Language& language : Localization::Languages()) {
    for (const KeywordFields& keyword : AllKeywords()) {
      for (const char* folder : {"Card_Trait/", "CardTraitDescription/"}) {
        // The name and the explanation share one enum name and differ only in the folder, so
        // renaming a trait means renaming both terms in every language.
        const std::string term = folder + EnumName(keyword.trait);
        EXPECT_TRUE(Localization::HasTerm(language.code, term)) << language.code << " " << term;
      }
    }
  }
}

// A missing translation would show in English, and a lost place would hide its value.
TEST(CardContent, EveryTextIsTranslatedWithTheSamePlacesForValues) {
  // Matches numbered places such as {0} or {12}, but not {} or {name}.
  static const std::regex kPlace(R"(\{\d+\})");
  // A set ignores order and repetition, so a translation may move {1} before {0} or use it twice,
  // but may not drop it or add a {2}.
  const auto places = [](const std::string& text) {
    return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), kPlace), {});
  };
  const std::string languageBefore = Localization::CurrentLanguage().code;
  const std::vector<std::string> terms = Localization::Terms("en");
  // Keeps the loops below from passing on an empty or barely loaded list.
  ASSERT_GT(terms.size(), 1000u);
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage("en");
    std::vector<std::set<std::string>> english;
    // Translate answers in the current language, so English has to be set before this loop.
    // english[i] belongs to terms[i], which the comparison below relies on.
    for (const std::string& term : terms) english.push_back(places(Translate(term)));
    Localization::SetLanguage(language.code);
    for (int i = 0; i < Count(terms); ++i) {
      // Must be asked separately: text that falls back to English has the right places and would
      // pass the comparison below.
      ASSERT_TRUE(Localization::HasTerm(language.code, terms[i]))
          << language.code << " " << terms[i];
      EXPECT_EQ(places(Translate(terms[i])), english[i]) << language.code << " " << terms[i];
    }
  }
  Localization::SetLanguage(languageBefore);
}

// A player meets one name for the warlord in each language, not a second one for the same thing.
TEST(CardContent, EveryTextCallsTheWarlordByItsOneName) {
  struct OtherName {
    const char* language;
    const char* word;
  };
  const std::string languageBefore = Localization::CurrentLanguage().code;
  // Spanish is listed twice because the accented and the plain letter are different bytes. The
  // search is for a substring, so "heroes" and "heroic" fail as well.
  for (const auto& [language, word] :
       {OtherName{"en", "hero"}, OtherName{"es", "héroe"}, OtherName{"es", "heroe"}}) {
    Localization::SetLanguage(language);
    for (const std::string& term : Localization::Terms(language)) {
      std::string text = Translate(term);
      // The parameter is an unsigned char because std::tolower is undefined for negative values,
      // which the bytes of accented letters can have as plain char.
      std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_THAT(text, testing::Not(HasSubstr(word))) << language << " " << term;
    }
  }
  Localization::SetLanguage(languageBefore);
}

TEST(CardContent, ShortFormsFillTheDefinition) {
  // Both cards go in with one call, since the rally of t_caller names t_later, which is defined
  // after it. The returned pointer is that of the first card, t_caller.
  const RawCardScript* card = GameContent::AddCards(R"([
    {"uniqueId": "t_caller", "maxHealth": 2, "keywords": ["block"], "target": "enemy minions",
     "rally": [{"do": "doDamage", "damage": [1, 3], "targets": "target"},
               {"do": "summonUnit", "card": "t_later"},
               {"do": "buffSelf", "effect": {"magicResistance": 2}}],
     "whenDamaged": {"damaged": "self", "priority": "Interrupt", "icon": false,
                     "steps": {"do": "destroy", "targets": {"who": "units", "maxTargets": 1}}}},
    {"uniqueId": "t_later", "maxHealth": 1}])");

  // None of the last three flags is written in the JSON; they follow from the keys "target",
  // "rally" and "whenDamaged".
  EXPECT_TRUE(card->block() && card->targeted && card->actsOnRally && card->actsWhenDamaged);
  EXPECT_TRUE(card->cardTargetCriteria->enemyUnits && !card->cardTargetCriteria->friendlyUnits);
  const StandardSteps& rally = card->standardAbilityRally;
  ASSERT_EQ(rally.size(), 3u);
  EXPECT_EQ(rally[0].damageCriteria.maxDamage, 3);
  EXPECT_THAT(rally[1].summonCriteria.unitsToSummon,
              testing::ElementsAre(GameContent::Get().FindCard("t_later")));
  // The effect names no type and the step no targets: a trait value implies addTrait, and buffSelf
  // implies self.
  EXPECT_EQ(rally[2].buffEffect.buffType, BuffType::addTrait);
  EXPECT_EQ(rally[2].targetCriteria.targetsAffected, TargetsAffected::self);

  // The JSON says who is damaged but not by whom, and the side left out becomes any.
  EXPECT_EQ(card->damagingCardCriteria.targetsAffected, TargetsAffected::any);
  EXPECT_EQ(card->actsWhenDamagedPriority, ActionPriority::Interrupt);
  EXPECT_FALSE(card->playIconWhenDamaged);
  const TargetCriteria& anyUnit = card->standardAbilityWhenDamaged.at(0).targetCriteria;
  EXPECT_TRUE(anyUnit.friendlyUnits && anyUnit.enemyUnits && anyUnit.includeHero);
}

TEST(CardContent, AMistakeNamesItsPlaceAndAddsNothing) {
  // Each first text is pasted into the second card, hence the paths that begin with $[1]. The last
  // one closes that card and opens a third, so its path is $[2].
  const std::pair<const char*, const char*> cases[] = {
      {R"("atack": 1)", "$[1].atack: unknown key"},
      {R"("cardArmy": "Gnomes")", "$[1].cardArmy: expected one of Neutral"},
      {R"("cardRarity": 5)", "a cardRarity from 0 to 4"},
      {R"("cardType": "targetedSpell")", "t_bad to have a target"},
      {R"("keywords": ["rally"])", "$[1].keywords[0]: expected a keyword"},
      {R"("heroTrait": ["t_good"])", "a card of the type heroTrait"},
      {R"("chatAudioReferenceCard": "t_good")", "does not lead back"},
      {R"("rally": {"do": "summonUnit", "card": "nobody"})", "$[1].rally.card: expected the id"},
      {R"("rally": {"do": "doHeal", "heal": 1})", "the key \"targets\""},
      {R"("rally": {"do": "drawCard", "damage": 1})", "$[1].rally.damage: unknown key"},
      {R"("rally": {"do": "drawCard", "anim": "nothing"})", "a name from tuning/ability_anims"},
      {R"("rally": {"do": "destroy", "targets": "enemy"})", "a kind of card"},
      {R"("rally": {"do": "destroy", "targets": "enemy minion"})", "words from"},
      {R"("rally": {"do": "buffSelf", "effect": {"trait": "fear", "attackChange": 1}})",
       "one kind of change"},
      {R"("attack": 1}, {"uniqueId": "t_good")", "$[2]: expected a uniqueId that no other"},
  };
  for (const auto& [keys, message] : cases) {
    // Doubled braces come out as single ones; the lone {} takes the keys. As t_good already refers
    // to t_bad, the chatAudioReferenceCard case closes a circle of two cards.
    const std::string json = fmt::format(
        R"([{{"uniqueId": "t_good", "maxHealth": 1, "chatAudioReferenceCard": "t_bad"}},
            {{"uniqueId": "t_bad", "maxHealth": 1, {}}}])",
        keys);
    EXPECT_THAT([&] { GameContent::AddCards(json); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    // t_good stands before the faulty card, so finding it here would mean that a failed call had
    // added part of its list.
    EXPECT_EQ(GameContent::Get().FindCard("t_good"), nullptr);
  }
}

}  // namespace
}  // namespace sb
