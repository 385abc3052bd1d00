// The written form of targets, amounts, effects and scores.
#include <algorithm>
#include <sstream>

#include "cards/content/object_reader.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// Ties a word to the bool that it switches on, so one loop can handle all the words.
struct TargetWord {
  std::string_view word;
  bool TargetCriteria::*flag;
};

constexpr TargetWord kTargetWords[] = {
    {"friendly", &TargetCriteria::friendlyUnits},     {"enemy", &TargetCriteria::enemyUnits},
    {"warlords", &TargetCriteria::includeHero},       {"minions", &TargetCriteria::includeMinions},
    {"buildings", &TargetCriteria::includeBuildings}, {"spells", &TargetCriteria::includeSpells},
    {"includeSelf", &TargetCriteria::includeSelf},
};

// The message is built from the same tables that the parser searches, so a word added to them
// shows up here by itself.
[[noreturn]] void FailWithTargetWords(const JsonCursor& json) {
  std::string expected = "words from: units";
  for (const TargetWord& entry : kTargetWords) expected.append(" ").append(entry.word);
  for (const auto& entry : kEnumerators<TargetsAffected>) expected.append(" ").append(entry.name);
  json.Fail(expected);
}

// Such as "enemy minions". Naming no side means both.
void ReadTargetWords(const JsonCursor& json, TargetCriteria& criteria) {
  std::istringstream words(json.Text());
  for (std::string word; words >> word;) {
    const auto* known = std::ranges::find(kTargetWords, word, &TargetWord::word);
    if (known != std::end(kTargetWords)) {
      criteria.*known->flag = true;
    } else if (word == "units") {
      // A shorthand for warlords, minions and buildings. Spells are left out and have to be named.
      criteria.includeHero = criteria.includeMinions = criteria.includeBuildings = true;
    } else if (const auto affected = EnumFromName<TargetsAffected>(word)) {
      // There is room for one such value, so if two are named the last one stands.
      criteria.targetsAffected = *affected;
    } else {
      FailWithTargetWords(json);
    }
  }
  if (!criteria.friendlyUnits && !criteria.enemyUnits)
    criteria.friendlyUnits = criteria.enemyUnits = true;
}

// The three filtered options select by kind, so with no kind switched on they could never match a
// card. The other options pass without one.
bool CanMatchAnything(const TargetCriteria& criteria) {
  using enum TargetsAffected;
  const TargetsAffected affected = criteria.targetsAffected;
  const bool byKind =
      affected == allFiltered || affected == inHandFiltered || affected == inCemeteryFiltered;
  return !byKind || criteria.includeHero || criteria.includeMinions || criteria.includeBuildings ||
         criteria.includeSpells;
}

// 2, or [1, 3] for a roll.
void ReadRange(const JsonCursor& json, int& min, int& max) {
  // A single number gives a list of one, whose front and back are the same entry, so 2 becomes 2
  // to 2 and [1, 3] becomes 1 to 3. An empty list has to be refused before front() is called.
  const std::vector<JsonCursor> bounds = OneOrMore(json);
  if (bounds.empty() || bounds.size() > 2) json.Fail("a number or [least, most]");
  ReadJson(bounds.front(), min);
  ReadJson(bounds.back(), max);
  if (min > max) json.Fail("the smaller number first");
}

void ReadAmount(ObjectReader& in, int& min, int& max, ChooseValueOptions& options) {
  if (const auto amount = in.Take("amount")) ReadRange(*amount, min, max);
  in.Read("times", options);
}

// The order settles which change counts when several are set: a trait comes before a race, and a
// race before a cost. An effect with none of these is taken as a change of stats.
BuffType ImpliedBuffType(const CardEffect& effect) {
  if (effect.trait != DefinedTrait::none) return BuffType::addTrait;
  if (effect.newRace != CardRace::none) return BuffType::changeRace;
  if (effect.costChange != 0) return BuffType::changeCost;
  return BuffType::addStats;
}

// A value option other than Normal counts as a change even when both figures are zero.
bool ChangesStats(const CardEffect& effect) {
  return effect.attackChange != 0 || effect.healthChange != 0 ||
         effect.attackValueOptions != ChooseValueOptions::Normal ||
         effect.healthValueOptions != ChooseValueOptions::Normal;
}

}  // namespace

void ReadJson(const JsonCursor& json, TargetCriteria& criteria) {
  // Clears whatever the criteria held before, so the result depends on the JSON alone.
  criteria = {};
  if (json.IsText()) {
    ReadTargetWords(json, criteria);
  } else {
    ObjectReader in(json);
    // The words come before the named fields, so a field given beside "who" has the last say.
    // Without "who", the rule that no side means both is not applied here.
    if (const auto who = in.Take("who")) ReadTargetWords(*who, criteria);
    criteria.Fields(in);
    in.Finish();
  }
  if (!CanMatchAnything(criteria)) json.Fail("a kind of card, such as minions or units");
}

void ReadJson(const JsonCursor& json, DamageCriteria& criteria) {
  // The short form sets only the range. A damage type or a multiplier needs the object form.
  if (!json.Value().is_object()) return ReadRange(json, criteria.minDamage, criteria.maxDamage);
  ObjectReader in(json);
  ReadAmount(in, criteria.minDamage, criteria.maxDamage, criteria.valueOptions);
  in.Read("type", criteria.damageType);
  in.Finish();
}

void ReadJson(const JsonCursor& json, HealCriteria& criteria) {
  if (!json.Value().is_object()) return ReadRange(json, criteria.minValue, criteria.maxValue);
  ObjectReader in(json);
  ReadAmount(in, criteria.minValue, criteria.maxValue, criteria.valueOptions);
  in.Finish();
}

// Takes one id, a list of ids or an object. Only the object can carry settings such as isForEnemy.
void ReadJson(const JsonCursor& json, SummonCriteria& criteria) {
  if (!json.Value().is_object()) {
    for (const JsonCursor& id : OneOrMore(json))
      ReadJson(id, criteria.unitsToSummon.emplace_back());
    return;
  }
  ObjectReader in(json);
  in.ReadList("cards", criteria.unitsToSummon);
  in.Read("isForEnemy", criteria.isForEnemy);
  in.Read("createAtPos", criteria.createAtPos);
  in.Read("moveToPos", criteria.moveToPos);
  in.Read("chooseCardInPlay", criteria.chooseCardInPlay);
  in.Read("targetCriteriaMultiplier", criteria.targetCriteriaMultiplier);
  in.Finish();
}

void ReadJson(const JsonCursor& json, CardEffect& effect) {
  ObjectReader in(json);
  effect.Fields(in);
  in.Finish();
  // Has to come before the type is worked out. A magicResistance of 1 sets the trait, and
  // ImpliedBuffType then answers addTrait.
  if (effect.magicResistance != 0) effect.trait = DefinedTrait::magicResistance;
  if (effect.buffType == BuffType::none) effect.buffType = ImpliedBuffType(effect);
  // A step holds one type, so a trait together with an attackChange of 2 would be typed addTrait
  // and is refused.
  if (effect.buffType != BuffType::addStats && ChangesStats(effect)) {
    json.Fail("one kind of change; stats and a keyword take a step each");
  }
}

void ReadJson(const JsonCursor& json, HandEffect& effect) {
  ObjectReader in(json);
  // Reads into the effect that cardEffect already points to, so that pointer must be set
  // beforehand.
  in.Require("effect", *effect.cardEffect);
  in.Read("playersAffected", effect.playersAffected);
  in.Read("targets", effect.targetCriteria);
  // The presence of the key makes the uses limited, whatever number it gives.
  effect.limitedUses = in.Read("numberOfUses", effect.numberOfUses);
  in.Finish();
}

void ReadJson(const JsonCursor& json, ScoringCriteria& criteria) {
  // Set before anything is read, so it holds for a bare number and for an object without
  // "targets".
  criteria.targetCriteria.targetsAffected = TargetsAffected::target;
  if (json.Value().is_number()) {
    // A bare number counts the same for both sides: 5 sets both base values to 5.
    ReadJson(json, criteria.baseValueFriend);
    criteria.baseValueEnemy = criteria.baseValueFriend;
    return;
  }
  ObjectReader in(json);
  in.Read("score", criteria.scoringOption);
  in.Read("targets", criteria.targetCriteria);
  in.Read("damage", criteria.damageCriteria);
  in.Read("heal", criteria.healCriteria);
  in.Read("effect", criteria.buffEffect);
  bool harms = false;
  in.Read("harms", harms);
  // Swaps the starting multipliers before the explicit ones are read, so a multiplier written in
  // the data still overrides the swapped value.
  if (harms) std::swap(criteria.multiplyByFriend, criteria.multiplyByEnemy);
  in.Read("multiplyByFriend", criteria.multiplyByFriend);
  in.Read("multiplyByEnemy", criteria.multiplyByEnemy);
  in.Read("baseValueFriend", criteria.baseValueFriend);
  in.Read("baseValueEnemy", criteria.baseValueEnemy);
  in.Finish();
}

}  // namespace sb
