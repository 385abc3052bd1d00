// The written form of ability steps and of active abilities.
#include "cards/content/game_content.h"
#include "cards/content/object_reader.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// An object is an animation written in place; a text is a name in abilityAnims, which GameContent
// loads before the cards. The caller gets its own copy either way.
AnimInfo ReadAnim(const JsonCursor& json) {
  if (!json.IsText()) {
    AnimInfo anim;
    ReadJson(json, anim);
    return anim;
  }
  const auto& named = GameContent::Get().abilityAnims;
  const auto found = named.find(json.Text());
  if (found == named.end()) json.Fail("a name from tuning/ability_anims.json");
  return found->second;
}

void ReadCardToMake(const JsonCursor& json, ObjectReader& in, StandardAbilityLogic& step) {
  // Refers to the same criteria that Read fills, so the tests below see what was read.
  const SummonCriteria& made = step.summonCriteria;
  in.Read("card", step.summonCriteria);
  // Targets may be left out only if unitsToSummon has entries, there is no multiplier and the step
  // is not transformUnit.
  const bool needsTargets = made.unitsToSummon.empty() || made.targetCriteriaMultiplier ||
                            step.chosenAbility == StandardAbility::transformUnit;
  // Read stands first in the test, so a "targets" key is taken even where it is optional;
  // otherwise Finish would refuse it.
  if (!in.Read("targets", step.targetCriteria) && needsTargets) json.Fail("the key \"targets\"");
  // Any kind of card can go to the hand; the other steps that come here accept units only.
  if (step.chosenAbility == StandardAbility::createCardInHand) return;
  for (const RawCardScript* card : made.unitsToSummon) {
    if (!card->IsUnit()) json.Fail(fmt::format("a unit in place of {}", card->uniqueId));
  }
}

// Each kind of step takes only the keys that it uses.
void ReadOperands(const JsonCursor& json, ObjectReader& in, StandardAbilityLogic& step) {
  // A case that returns skips the shared "targets" at the end. A key that nothing asks for is
  // refused by Finish, so a drawCard step with "targets" fails.
  switch (step.chosenAbility) {
    using enum StandardAbility;
    case drawCard:
    case enemyDrawCard: return;
    case buffHand: return in.Require("hand", step.handBuff);
    case buffMana: return in.Require("mana", step.manaBuff);
    case changeHeroPower: return in("power", step.replacePowerCriteria);
    case summonUnit:
    case createCardInHand:
    case transformUnit:
    case transformSelf: return ReadCardToMake(json, in, step);
    case buffSelf:
      // A default, set before the read so that an explicit "targets" can replace it.
      step.targetCriteria.targetsAffected = TargetsAffected::self;
      in.Read("targets", step.targetCriteria);
      return in.Require("effect", step.buffEffect);
    case buffOthers: in.Require("effect", step.buffEffect); break;
    case doDamage: in.Require("damage", step.damageCriteria); break;
    case doHeal: in.Require("heal", step.healCriteria); break;
    default: break;
  }
  in.Require("targets", step.targetCriteria);
}

}  // namespace

void ReadJson(const JsonCursor& json, StandardAbilityLogic& step) {
  ObjectReader in(json);
  // This must come first, as ReadOperands picks its keys by the kind of step.
  in.Require("do", step.chosenAbility);
  ReadOperands(json, in, step);
  in.Read("if", step.boardCriteria);
  in.Read("chance", step.chanceOfHappening);
  in.Read("context", step.abilityContext);
  in.Read("checkIfCasterInPlay", step.checkIfCasterInPlay);
  if (const auto anims = in.Take("anim")) {
    for (const JsonCursor& anim : OneOrMore(*anims)) step.animationInfo.push_back(ReadAnim(anim));
  }
  in.Finish();
}

void ReadJson(const JsonCursor& json, ActiveAbility& ability) {
  ObjectReader in(json);
  in.Read("abilityName", ability.abilityName);
  in.Read("abilityDesc", ability.abilityDesc);
  in.Read("abilitySprite", ability.abilitySprite);
  in.Read("minHeroLevel", ability.minHeroLevel);
  in.Read("manaCost", ability.manaCost);
  in.Read("playAnim", ability.playAnim);
  // The presence of "target" alone makes the ability targeted; there is no separate key for it.
  ability.targeted = in.Read("target", ability.targetCriteria);
  in.ReadList("steps", ability.activeAbilityLogic);
  in.ReadList("targetScore", ability.cardTargetScoringCriteria);
  in.ReadList("score", ability.nonTargetScoringCriteria);
  in.Finish();
}

}  // namespace sb
