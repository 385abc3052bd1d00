// What must hold of the authored cards, beyond what the loader refuses.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "base/content_file.h"
#include "base/math.h"
#include "cards/content/game_content.h"
#include "cards/model/keywords.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/art.h"
#include "engine/localization.h"

namespace sb {
namespace {

using namespace triggers;
using enum StandardAbility;
using Steps = std::vector<const StandardAbilityLogic*>;

// The triggers whose steps and switches are checked below. One that is left out here is neither
// compared with the card texts nor checked for use.
constexpr Trigger kTriggers[] = {kRally,       kCardPlayed, kWhileInPlay, kOnAttack,
                                 kTurnStart,   kTurnEnd,    kBacklash,    kUnitDeath,
                                 kWhenDamaged, kWhenHealed, kGrowth,      kCardDraw};

// Stores the addresses of the steps, not copies, so the result may be used only while the card
// that owns them exists.
void Append(Steps& steps, const StandardSteps& more) {
  for (const StandardAbilityLogic& step : more) steps.push_back(&step);
}

// Those that the card's description speaks of.
Steps DescribedSteps(const RawCardScript& card) {
  Steps steps;
  Append(steps, card.standardEffect);
  for (const Trigger& trigger : kTriggers) Append(steps, card.*trigger.standardSteps);
  return steps;
}

// Active abilities are added separately because they have texts of their own and are left out of
// the card's description.
Steps AllSteps(const RawCardScript& card) {
  Steps steps = DescribedSteps(card);
  for (const auto& ability : card.activeAbilities) Append(steps, ability.activeAbilityLogic);
  return steps;
}

// From the files, because other tests add cards of their own to the content.
class CardSet : public testing::Test {
 protected:
  CardSet() {
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "cards")) {
      for (const Json& source : ParseJsonFile(file.path())) {
        // The content holds the loaded form of the same card, with its references and defaults in
        // place, while the Json keeps what was written in the file.
        const RawCardScript* card =
            GameContent::Get().FindCard(source["uniqueId"].get<std::string>());
        cards.push_back(card);
        // Warlords are left out even when the album shows them, so checks on collectible cards do
        // not cover them.
        if (card->notInAlbum || card->cardType == CardTypeOptions::hero) continue;
        collectible.push_back(card);
        // Both lists grow together, so the same index gives a card and its source.
        collectibleSources.push_back(source);
      }
    }
  }

  std::vector<const RawCardScript*> cards, collectible;
  std::vector<Json> collectibleSources;
};

TEST_F(CardSet, EveryArmyHasEveryRarityAndTheSetEveryCost) {
  EXPECT_GE(Count(collectible), 250);  // The collector's last achievement.
  for (const auto& army : kEnumerators<CardArmy>) {
    // The rarities are counted from the table of prices: a new entry there asks for at least three
    // cards in each army.
    for (int rarity = 0; rarity < Count(GameStaticData::cardBuyValue); ++rarity) {
      const auto fits = [&](const RawCardScript* card) {
        return card->cardArmy == army.value && card->cardRarity == rarity;
      };
      EXPECT_GE(std::ranges::count_if(collectible, fits), 3) << army.name << " " << rarity;
    }
  }
  // Runs up to the most mana that the default scenario allows, so there is something to play at
  // each amount.
  for (int cost = 0; cost <= GameContent::Get().defaultScenario.maxMana; ++cost)
    EXPECT_GT(std::ranges::count(collectible, cost, &RawCardScript::manaCost), 0) << cost;
}

TEST_F(CardSet, UsesEveryStepTriggerAndKeyword) {
  const auto someCard = [&](const auto& holds) { return std::ranges::any_of(collectible, holds); };
  for (const auto& kind : kEnumerators<StandardAbility>) {
    const auto hasStep = [&](const RawCardScript* card) {
      return std::ranges::count(AllSteps(*card), kind.value, &StandardAbilityLogic::chosenAbility);
    };
    // Compares both ways: each ability must be used by some collectible card, except
    // changeHeroPower, which none of them may use.
    EXPECT_EQ(someCard(hasStep), kind.value != changeHeroPower) << kind.name;
  }
  for (const Trigger& trigger : kTriggers) {
    // The position in kTriggers stands in for a name in the failure message.
    EXPECT_TRUE(someCard([&](const RawCardScript* card) { return card->*trigger.isOn; }))
        << "trigger " << &trigger - kTriggers;
  }
  for (const KeywordFields& keyword : AllKeywords()) {
    EXPECT_TRUE(someCard([&](const RawCardScript* card) {
      // A keyword counts as used whether a card has it or merely shows it.
      return card->HasKeyword(keyword.trait) || card->HasShowFlag(keyword.trait);
    })) << EnumName(keyword.trait);
  }
  using enum CardTypeOptions;
  for (const CardTypeOptions type : {minion, building, nonTargetSpell, targetedSpell}) {
    EXPECT_TRUE(someCard([&](const RawCardScript* card) { return card->cardType == type; }))
        << EnumName(type);
  }
}

TEST_F(CardSet, NoTwoCardsShareANameAPictureOrTheirRules) {
  std::set<std::string> names, pictures, rules;
  for (const Json& source : collectibleSources) {
    const std::string id = source["uniqueId"];
    // An insert reports false when the value is already in the set, which here means that an
    // earlier card uses it.
    EXPECT_TRUE(names.insert(source["cardName"]).second) << id;
    EXPECT_TRUE(pictures.insert(source["cardSprite"]).second) << id;
    // Fields that the source omits count as 0 or as no text. A card of cost 3 with 2 attack and 4
    // health becomes "3 2/4 " and its description, so two cards may share a text if their numbers
    // differ.
    const std::string rule =
        fmt::format("{} {}/{} {}", source.value("manaCost", 0), source.value("attack", 0),
                    source.value("maxHealth", 0), source.value("cardDesc", ""));
    EXPECT_TRUE(rules.insert(rule).second) << id << ": " << rule;
  }
}

// The painting that a card's picture comes to, through the pictures that it is made from.
std::string PaintingOf(const std::map<std::string, Json>& pictures, std::string id) {
  // An entry either names a file, which ends the search, or another picture to go on with. If a is
  // made from b and b has a file, a gives b's file. An id without an entry is its own painting.
  for (auto entry = pictures.find(id); entry != pictures.end(); entry = pictures.find(id)) {
    if (entry->second.contains("file")) return entry->second["file"];
    id = entry->second.value("picture", "");
  }
  return id;
}

// Stand-ins and tokens outside the album may wear the painting of the card they stand for or of
// their maker; a warlord's is its own.
TEST_F(CardSet, NoWarlordSharesItsPaintingWithAnotherWarlordOrAnAlbumCard) {
  std::map<std::string, Json> pictures;
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "art/pictures")) {
    const Json entries = ParseJsonFile(file.path());
    for (const auto& [id, entry] : entries.items()) pictures[id] = entry;
  }
  const auto paintingOf = [&](const RawCardScript* card) {
    return PaintingOf(pictures, std::string(card->cardSprite.Name()));
  };
  std::map<std::string, std::vector<std::string>> cardsByPainting;
  for (const RawCardScript* card : cards) {
    // Cards outside the album are left out of the lists unless they are warlords, which is what
    // allows them to share a painting.
    if (card->cardType == CardTypeOptions::hero || !card->notInAlbum)
      cardsByPainting[paintingOf(card)].push_back(card->uniqueId);
  }
  for (const RawCardScript* card : cards) {
    // The list must hold the warlord's own id and nothing else, so a second user of the painting
    // shows up by name in the failure.
    if (card->cardType == CardTypeOptions::hero)
      EXPECT_EQ(cardsByPainting[paintingOf(card)], std::vector{card->uniqueId});
  }
}

TEST_F(CardSet, EveryPictureSoundAndEffectIsThere) {
  for (const RawCardScript* card : cards) {
    SCOPED_TRACE(card->uniqueId);
    EXPECT_FALSE(card->placeholderArt);
    EXPECT_TRUE(Exists(card->cardSprite) && Exists(card->warlordSprite));
    for (const auto& ability : card->activeAbilities) EXPECT_TRUE(Exists(ability.abilitySprite));
    // Covers the steps of the active abilities as well as those of the triggers.
    for (const StandardAbilityLogic* step : AllSteps(*card)) {
      for (const AnimInfo& anim : step->animationInfo)
        EXPECT_TRUE(Exists(anim.animPrefab) && Exists(anim.soundAsset.clip));
    }
    // Hero skills are not held to the sounds checked from here on.
    if (card->IsHeroSkill()) continue;

    EXPECT_TRUE(Exists(card->GetSummonSound().clip));
    // The checks of this form ask for a sound only where it can be needed: a death sound for
    // units, an attack sound for cards with any attack.
    EXPECT_TRUE(!card->IsUnit() || Exists(card->GetDeathSound().clip));
    EXPECT_TRUE(card->attack == 0 || Exists(card->GetAttackSound().clip));
    if (card->cardType != CardTypeOptions::hero) continue;
    EXPECT_TRUE(Exists(card->targetedSpellAnim) && Exists(card->nonTargetedSpellAnim));
    // Negative chat lines are valid as well, so the range starts at -2.
    for (int line = -2; line < 6; ++line) EXPECT_TRUE(Exists(card->GetChatSound(line).clip));
  }
}

// Lists the translation keys that a card needs. Optional parts ask for a key only if the card has
// them, so an empty description needs no translation.
std::vector<std::string> TermsOf(const RawCardScript& card) {
  const std::string& id = card.uniqueId;
  std::vector<std::string> terms{"Card_Name/" + id};
  if (!card.cardDesc.empty()) terms.push_back("Card_Description/" + id);
  if (!card.IsHeroSkill()) terms.push_back("Card_Flavour/" + id);
  // This field already holds a whole key and gets no prefix.
  if (card.targeted) terms.push_back(card.targetingText);
  for (int i = 0; i < Count(card.activeAbilities); ++i) {
    // The part and the id are joined without a separator, so the first ability of a card x needs
    // Ability_Namex-0 and Ability_Descx-0.
    for (const char* part : {"Name", "Desc"})
      terms.push_back(fmt::format("Card_Abilities/Ability_{}{}-{}", part, id, i));
  }
  for (int i = 0; i < Count(card.chatMessages); ++i)
    terms.push_back(fmt::format("Chat_Messages/{}-Chat{}", id, i));
  if (card.cardType == CardTypeOptions::hero) {
    for (const char* line : {"Intro", "Forfeit"})
      terms.push_back(fmt::format("Chat_Messages/{}-{}", id, line));
  }
  return terms;
}

TEST_F(CardSet, EveryTextIsThereInEveryLanguage) {
  for (const RawCardScript* card : cards) {
    for (const std::string& term : TermsOf(*card)) {
      // Asks for each language by its code, so the current language stays as it is.
      for (const Language& language : Localization::Languages())
        EXPECT_TRUE(Localization::HasTerm(language.code, term)) << language.code << " " << term;
    }
  }
}

TEST_F(CardSet, TheComputerCanScoreEverySpellAndAbility) {
  // Works on cards and abilities alike, since both have these two lists. One filled list is
  // enough.
  const auto isScored = [](const auto& playable) {
    return !playable.cardTargetScoringCriteria.empty() ||
           !playable.nonTargetScoringCriteria.empty();
  };
  for (const RawCardScript* card : cards) {
    EXPECT_TRUE(!card->IsSpell() || isScored(*card)) << card->uniqueId;
    // A card without abilities passes, because there is nothing to score.
    EXPECT_TRUE(std::ranges::all_of(card->activeAbilities, isScored)) << card->uniqueId;
  }
}

TEST_F(CardSet, AurasOnlyBuffAndNoStepWaitsForACasterThatIsGone) {
  for (const RawCardScript* card : cards) {
    for (const StandardAbilityLogic& step : card->standardAbilityWhileInPlay) {
      const StandardAbility kind = step.chosenAbility;
      // Steps that hold while a unit is in play may only be buffs, of itself, of others or of the
      // hand.
      EXPECT_TRUE(kind == buffOthers || kind == buffSelf || kind == buffHand) << card->uniqueId;
    }
    // The caster is taken to be gone when these two lists run, so a step that first checks for it
    // in play would do nothing.
    for (const StandardSteps* steps : {&card->standardEffect, &card->standardAbilityBacklash}) {
      EXPECT_TRUE(std::ranges::none_of(*steps, &StandardAbilityLogic::checkIfCasterInPlay))
          << card->uniqueId;
    }
  }
}

// Whether the step can summon a unit that the criteria accept.
bool SummonsOneOf(const StandardAbilityLogic& step, const TargetCriteria& criteria) {
  if (step.chosenAbility != summonUnit) return false;
  const auto& units = step.summonCriteria.unitsToSummon;
  // An empty list does not limit what is summoned, so it counts as able to give an accepted unit.
  return units.empty() || std::ranges::any_of(units, [&](const RawCardScript* unit) {
           return RawCardScript::CheckIfRawCardMeetsCriteria(unit, criteria);
         });
}

TEST_F(CardSet, NoTriggerFeedsItself) {
  for (const RawCardScript* card : cards) {
    SCOPED_TRACE(card->uniqueId);
    // A step that heals in answer to healing could set itself off again without end. The same
    // reasoning holds for the draws, plays and deaths below.
    for (const auto& step : card->standardAbilityWhenHealed) EXPECT_NE(step.chosenAbility, doHeal);
    for (const auto& step : card->standardAbilityCardDraw)
      EXPECT_TRUE(step.chosenAbility != drawCard && step.chosenAbility != enemyDrawCard);
    for (const auto& step : card->standardAbilityCardPlayed)
      EXPECT_FALSE(SummonsOneOf(step, card->cardPlayedCriteria));
    for (const auto& step : card->standardAbilityUnitDeath)
      EXPECT_FALSE(SummonsOneOf(step, card->deadUnitCriteria));
    for (const auto& step : card->standardAbilityBacklash) {
      // Looks for the card itself among the units it summons, by address, so summoning a different
      // card is allowed.
      EXPECT_FALSE(step.chosenAbility == summonUnit &&
                   std::ranges::count(step.summonCriteria.unitsToSummon, card));
    }
    // A hurt minion may strike only at a warlord, which no copy of it can answer.
    for (const auto& step : card->standardAbilityWhenDamaged) {
      if (step.chosenAbility != doDamage) continue;
      // The minion may answer only damage to itself, so hurting others cannot set it off.
      EXPECT_TRUE(card->IsMinion() &&
                  card->damagedUnitCriteria.targetsAffected == TargetsAffected::self);
      EXPECT_TRUE(step.targetCriteria.includeHero && !step.targetCriteria.includeMinions);
    }
  }
}

// What a rules text has to say, as its steps have it.
class Rules {
 public:
  // Collects the numbers and keywords of the target and of each step. How often an ability occurs
  // among the steps is noted as well: three steps that summon give a 3, which the text may state
  // but need not.
  Rules(const Steps& steps, const TargetCriteria& target) {
    AddFilter(target);
    for (const StandardAbilityLogic* step : steps) {
      AddStep(*step);
      counts.insert(
          std::ranges::count(steps, step->chosenAbility, &StandardAbilityLogic::chosenAbility));
    }
  }

  // Compares in both directions. Each amount other than 0 must appear in the text, and each number
  // in the text must be an amount or a count. With damage from 2 to 4, a text that says 2 and 5
  // fails twice: it lacks 4 and has 5. Keywords must match exactly.
  void ExpectSaidBy(const std::string& text) const {
    // Signs are not captured, so a -1 in a text is read as 1. The amounts are stored without sign
    // to match.
    static const std::regex kNumber(R"((\d+))"), kMarker(R"(\[\[(\w+)\]\])");
    std::set<int> stated;
    for (const std::string& digits : Matches(text, kNumber)) stated.insert(std::stoi(digits));
    for (const int amount : amounts)
      EXPECT_TRUE(amount == 0 || stated.contains(amount)) << text << " lacks " << amount;
    for (const int number : stated)
      EXPECT_TRUE(amounts.contains(number) || counts.contains(number)) << text << " has " << number;
    EXPECT_EQ(Matches(text, kMarker), keywords) << text;
  }

  std::set<std::string> keywords;
  std::set<int> amounts;

 private:
  static std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // Takes the first group of each match, so a marker gives its word without the brackets. Being
    // a set, it ignores repeats.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
  }

  void AddFilter(const TargetCriteria& criteria) {
    // Unused filters are 0 here, which the comparison passes over.
    amounts.insert({criteria.attackFilter, criteria.currentHealthFilter});
    // A single target goes without saying, so only larger limits have to be in the text.
    if (criteria.maxTargets > 1) amounts.insert(criteria.maxTargets);
    // The filter has an enumeration of its own, which is matched to the traits by name. A filter
    // that is not a trait adds no keyword.
    const auto keyword = EnumFromName<DefinedTrait>(EnumName(criteria.traitsFilter));
    if (keyword && keyword != DefinedTrait::none) keywords.insert(EnumName(*keyword));
  }

  void AddEffect(const CardEffect& effect) {
    // A text may say that a card costs 1 less, where the effect holds -1.
    for (const int change : {effect.attackChange, effect.healthChange, effect.costChange})
      amounts.insert(std::abs(change));
    if (effect.trait != DefinedTrait::none) keywords.insert(EnumName(effect.trait));
  }

  void AddStep(const StandardAbilityLogic& step) {
    AddFilter(step.targetCriteria);
    AddEffect(step.buffEffect);
    AddEffect(*step.handBuff.cardEffect);
    // A step that is certain to happen needs no percentage.
    if (step.chanceOfHappening < 100) amounts.insert(step.chanceOfHappening);
    if (step.boardCriteria.referenceValue > 1) amounts.insert(step.boardCriteria.referenceValue);
    // The attack and health of a token must be in the text, because the player cannot look it up.
    // Those of an album card may be left out.
    for (const RawCardScript* made : step.summonCriteria.unitsToSummon) {
      // A card of the album may go by its name alone.
      (made->notInAlbum ? amounts : counts).insert({made->attack, made->maxHealth});
    }
    const StandardAbility kind = step.chosenAbility;
    if (kind == doDamage)
      amounts.insert({step.damageCriteria.minDamage, step.damageCriteria.maxDamage});
    if (kind == doHeal) amounts.insert({step.healCriteria.minValue, step.healCriteria.maxValue});
    if (kind == buffMana) amounts.insert(std::abs(step.manaBuff.manaAmount));
    // The keyword for this ability is not its own name, so it is given by hand.
    if (kind == ensnare) keywords.insert("root");
    if (kind == disenchant) keywords.insert("disenchant");
  }

  std::set<int> counts;  // May be said in figures or in words.
};

// Gathers what the card's description has to say, from the steps of its triggers and from its
// fields. Active abilities are compared separately, each with its own text.
Rules DescribedRules(const RawCardScript& card) {
  Rules rules(DescribedSteps(card), card.cardTargetCriteria.value_or(TargetCriteria{}));
  for (const KeywordFields& keyword : AllKeywords()) {
    if (card.HasKeyword(keyword.trait)) rules.keywords.insert(EnumName(keyword.trait));
  }
  if (card.actsOnRally && card.IsUnit()) rules.keywords.insert("rally");
  // Steps or filters may have added this keyword, but the text of a hero skill does not use it.
  if (card.IsHeroSkill()) rules.keywords.erase("rally");
  if (card.actsOnBacklash) rules.keywords.insert("backlash");
  // Without resistance this adds 0, which is never asked for.
  rules.amounts.insert(card.magicResistance());
  // The added cost of a second army is a general rule and not part of a step, so it has to be
  // added here.
  if (card.cardType == CardTypeOptions::mercenaryBonus)
    rules.amounts.insert(GameStaticData::secondArmyExtraCost);
  return rules;
}

TEST_F(CardSet, CardsDoWhatTheySayInEveryLanguage) {
  // Translate reads the current language, which the loop changes for the whole program. It is put
  // back at the end.
  const std::string languageBefore = Localization::CurrentLanguage().code;
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    for (const RawCardScript* card : cards) {
      SCOPED_TRACE(card->uniqueId);
      DescribedRules(*card).ExpectSaidBy(Translate("Card_Description/" + card->uniqueId));
      // The index rises inside the key that is built below, once for each ability, so each text is
      // compared with the steps of its own ability.
      for (int i = 0; const auto& ability : card->activeAbilities) {
        Steps steps;
        Append(steps, ability.activeAbilityLogic);
        Rules(steps, ability.targetCriteria)
            .ExpectSaidBy(
                Translate(fmt::format("Card_Abilities/Ability_Desc{}-{}", card->uniqueId, i++)));
      }
    }
  }
  Localization::SetLanguage(languageBefore);
}

TEST_F(CardSet, EveryArmyHasOneWarlordWithAllItsSkills) {
  // Multisets keep repeats, so a second warlord for the same army makes the comparison fail
  // instead of being hidden.
  std::multiset<CardArmy> armies, starters;
  for (const RawCardScript* card : cards) {
    // Warlords kept out of the album are not counted, so they may belong to any army.
    if (card->cardType != CardTypeOptions::hero || card->notInAlbum) continue;
    armies.insert(card->cardArmy);
    if (card->starterHero) starters.insert(card->cardArmy);
    // The four kinds of skill are held to the same number, which a failure reports with the
    // warlord's id.
    for (const int skills : {Count(card->activeAbilities), Count(card->heroTrait),
                             Count(card->defenseBonus), Count(card->mercenaryBonus)})
      EXPECT_EQ(skills, 3) << card->uniqueId;
    EXPECT_EQ(Count(card->chatMessages), 6) << card->uniqueId;
  }
  using enum CardArmy;
  EXPECT_EQ(armies, (std::multiset{Elves, Orcs, Vampires, Undead, Knight, Watcher}));
  // Starters are also counted in the list above, so each must be its army's only album warlord.
  EXPECT_EQ(starters, (std::multiset{Knight, Vampires, Orcs}));
}

}  // namespace
}  // namespace sb
