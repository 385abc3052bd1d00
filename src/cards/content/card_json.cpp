/*
 * Fills a RawCardScript from JSON in two passes over the same object. ReadCardIdentity takes the
 * id and kind, and ReadCardDetails takes the rest, by which time a link to another card can be
 * looked up in GameContent and its kind checked. Each helper takes one group of keys from a shared
 * ObjectReader, so Finish has to wait for the last of them. Validate then checks the rules that
 * span several fields, and broken rules are reported through JsonCursor::Fail.
 */
#include "cards/content/card_json.h"

#include "cards/content/game_content.h"
#include "cards/content/object_reader.h"
#include "cards/model/keywords.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"

namespace sb {
namespace {

void ReadTexts(ObjectReader& in, RawCardScript& card) {
  in.Read("cardName", card.cardName);
  in.Read("cardDesc", card.cardDesc);
  in.Read("flavorText", card.flavorText);
  in.Read("artistName", card.artistName);
  in.Read("targetingText", card.targetingText);
  in.Read("chatMessages", card.chatMessages);
  in.Read("introChatMessage", card.introChatMessage);
  in.Read("forfeitChatMessage", card.forfeitChatMessage);

  // The card is resolved first and only its id is kept, so an id that belongs to no card fails
  // here and not when the text is needed. An absent key leaves the stored id alone.
  const auto readLender = [&in](std::string_view key, std::string& id) {
    const RawCardScript* lender = nullptr;
    if (in.Read(key, lender)) id = lender->uniqueId;
  };
  readLender("cardDescriptionTextReferenceId", card.cardDescriptionTextReferenceId);
  readLender("activeAbilitiesTextReferenceId", card.activeAbilitiesTextReferenceId);
  readLender("chatMessagesReferenceId", card.chatMessagesReferenceId);
  in.Read("referenceCard", card.referenceCard);
}

void ReadFigures(ObjectReader& in, RawCardScript& card) {
  in.Read("cardArmy", card.cardArmy);
  in.Read("cardRace", card.cardRace);
  in.Read("spellType", card.spellType);
  in.Read("cardRarity", card.cardRarity);
  in.Read("manaCost", card.manaCost);
  in.Read("attack", card.attack);
  in.Read("maxHealth", card.maxHealth);
  in.Read("attackDamageType", card.attackDamageType);
  in.Read("levelUnlock", card.levelUnlock);
  in.Read("expansionPack", card.expansionPack);
  in.Read("notInAlbum", card.notInAlbum);
  in.Read("craftable", card.craftable);
  in.Read("sellable", card.sellable);
}

void ReadArtAndSound(ObjectReader& in, RawCardScript& card) {
  // A card with no picture of its own counts as having placeholder art, unless the key
  // placeholderArt below says otherwise.
  card.placeholderArt = !in.Read("cardSprite", card.cardSprite);
  // Both fall back to the card's own picture. This has to stand after cardSprite is read and
  // before the two keys of their own, or it would overwrite them.
  card.cemeterySprite = card.warlordSprite = card.cardSprite;
  in.Read("placeholderArt", card.placeholderArt);
  in.Read("cemeterySprite", card.cemeterySprite);
  in.Read("warlordSprite", card.warlordSprite);
  in.Read("nonHeroSprite", card.nonHeroSprite);
  in.Read("targetedSpellAnim", card.targetedSpellAnim);
  in.Read("nonTargetedSpellAnim", card.nonTargetedSpellAnim);
  in.Read("battleBg", card.battleBg);
  in.Read("specialBossMusic", card.specialBossMusic);

  in.Read("summonAudio", card.summonAudio);
  in.Read("attackAudio", card.attackAudio);
  in.Read("deathAudio", card.deathAudio);
  in.Read("chatAudioReferenceCard", card.chatAudioReferenceCard);
  in.Read("defaultChatSound", card.defaultChatSound);
  in.Read("introChatSound", card.introChatSound);
  in.Read("forfeitChatSound", card.forfeitChatSound);
  in.Read("chat1Sound", card.chat1Sound);
  in.Read("chat2Sound", card.chat2Sound);
  in.Read("chat3Sound", card.chat3Sound);
  in.Read("chat4Sound", card.chat4Sound);
  in.Read("chat5Sound", card.chat5Sound);
  in.Read("chat6Sound", card.chat6Sound);
}

// Accepts one id or a list of them, and refuses a card of another kind, such as a defenseBonus
// listed under heroTrait. The check reads the cardType of the other card, so that card's identity
// must have been read already.
void ReadSkills(ObjectReader& in, CardTypeOptions kind, std::string_view key,
                std::vector<const RawCardScript*>& skills) {
  const auto list = in.Take(key);
  if (!list) return;
  for (const JsonCursor& id : OneOrMore(*list)) {
    // The new entry starts as a null pointer, and ReadJson either points it at a card or fails, so
    // the next line can dereference it.
    ReadJson(id, skills.emplace_back());
    if (skills.back()->cardType != kind) id.Fail(fmt::format("a card of the type {}", kind));
  }
}

void ReadWarlord(ObjectReader& in, RawCardScript& card) {
  ReadSkills(in, CardTypeOptions::heroTrait, "heroTrait", card.heroTrait);
  ReadSkills(in, CardTypeOptions::defenseBonus, "defenseBonus", card.defenseBonus);
  ReadSkills(in, CardTypeOptions::mercenaryBonus, "mercenaryBonus", card.mercenaryBonus);
  in.Read("starterHero", card.starterHero);
  in.Read("starterWarlordIndex", card.starterWarlordIndex);
}

// The parameter which points to a member of KeywordFields that itself points to a bool of
// RawCardScript. This lets one function serve both the flag and the showFlag of a keyword.
void SetKeywordFlags(ObjectReader& in, std::string_view key,
                     bool RawCardScript::*KeywordFields::*which, RawCardScript& card) {
  const auto list = in.Take(key);
  if (!list) return;
  for (const JsonCursor& name : OneOrMore(*list)) {
    DefinedTrait trait{};
    ReadJson(name, trait);
    const KeywordFields* keyword = FindKeyword(trait);
    // Refuses a trait that has no entry in the keyword table, and also one whose entry lacks the
    // wanted flag, so a keyword may be allowed in one list and not in the other.
    if (!keyword || !(keyword->*which)) name.Fail("a keyword that a card can be given by name");
    // The inner ->* yields the pointer to the card's bool, and the outer .* applies it to this
    // card. Flags are only ever switched on, so a repeated name does no harm.
    card.*(keyword->*which) = true;
  }
}

// The two lists are independent: naming a keyword under showKeywords does not set its plain flag.
void ReadKeywords(ObjectReader& in, RawCardScript& card) {
  SetKeywordFlags(in, "keywords", &KeywordFields::flag, card);
  SetKeywordFlags(in, "showKeywords", &KeywordFields::showFlag, card);
  in.Read("magicResistance", card._magicResistance);
}

// A trigger is its steps alone, or an object of "steps" and settings.
bool HasSettings(const JsonCursor& json) { return json.Value().is_object() && !json.Member("do"); }

// A key of one particular trigger, and the field that it sets.
template <class T>
struct Setting {
  std::string_view key;
  // Refers to the card's own field, so reading the setting changes the card directly.
  T& field;
};
// Lets a call write Setting{"turn", field} and have T worked out from the field.
template <class T>
Setting(const char*, T&) -> Setting<T>;

// The key's presence switches the trigger on, and without it the function leaves the card as it
// was. An array, or a single step with "do", is read as bare steps; an object such as {"steps":
// [...], "priority": 2} goes on to the settings. The extra settings are read only in that second
// form.
template <class... T>
void ReadTrigger(ObjectReader& cardIn, RawCardScript& card, std::string_view key,
                 const Trigger& trigger, Setting<T>... settings) {
  const auto json = cardIn.Take(key);
  if (!json) return;
  card.*trigger.isOn = true;
  // Not every trigger has an icon or a random field, so those member pointers are tested before
  // use. The icon starts switched on, and the key "icon" can still change it.
  if (trigger.playIcon) card.*trigger.playIcon = true;
  if (!HasSettings(*json)) {
    cardIn.ReadList(key, card.*trigger.standardSteps);
    return;
  }
  ObjectReader in(*json);
  // An object with neither key ends up here, which is why the message names both.
  if (!in.ReadList("steps", card.*trigger.standardSteps)) json->Fail("the key \"do\" or \"steps\"");
  in.Read("priority", card.*trigger.priority);
  if (trigger.playIcon) in.Read("icon", card.*trigger.playIcon);
  if (trigger.random) in.Read("random", card.*trigger.random);
  (in.Read(settings.key, settings.field), ...);
  // Comes after the trigger's own settings, so that their keys have been taken as well.
  in.Finish();
}

// A trigger that names no criteria reacts to every card.
Setting<TargetCriteria> Criteria(std::string_view key, TargetCriteria& criteria) {
  // This runs while the arguments of ReadTrigger are built, so it applies even when the card lacks
  // the trigger. If the key is given, ReadJson resets the criteria first and this value does not
  // linger.
  criteria.targetsAffected = TargetsAffected::any;
  return {key, criteria};
}

void ReadTriggers(ObjectReader& in, RawCardScript& card) {
  using namespace triggers;
  ReadTrigger(in, card, "rally", kRally);
  ReadTrigger(in, card, "backlash", kBacklash);
  ReadTrigger(in, card, "growth", kGrowth);
  ReadTrigger(in, card, "whileInPlay", kWhileInPlay);
  ReadTrigger(in, card, "onTurnStart", kTurnStart, Setting{"turn", card.actsOnTurnStartPlayer});
  ReadTrigger(in, card, "onTurnEnd", kTurnEnd, Setting{"turn", card.actsOnTurnEndPlayer});
  ReadTrigger(in, card, "onCardDraw", kCardDraw, Setting{"ownDrawsOnly", card.selfDrawnCard});
  ReadTrigger(in, card, "onCardPlayed", kCardPlayed, Criteria("played", card.cardPlayedCriteria),
              Criteria("playedOn", card.cardPlayedTargetCriteria));
  ReadTrigger(in, card, "onAttack", kOnAttack, Criteria("attacker", card.attackerCriteria),
              Criteria("defender", card.defenderCriteria));
  ReadTrigger(in, card, "onUnitDeath", kUnitDeath, Criteria("dead", card.deadUnitCriteria));
  ReadTrigger(in, card, "whenDamaged", kWhenDamaged, Criteria("source", card.damagingCardCriteria),
              Criteria("damaged", card.damagedUnitCriteria));
  ReadTrigger(in, card, "whenHealed", kWhenHealed, Criteria("healer", card.healerCardCriteria),
              Criteria("healed", card.healedUnitCriteria));
}

void ReadRules(ObjectReader& in, RawCardScript& card) {
  // Read must stay on the left of &&. With the operands swapped, a spell would skip the read, its
  // target would stay empty and Validate would refuse it.
  card.targeted = in.Read("target", card.cardTargetCriteria) && card.IsUnit();
  in.ReadList("spell", card.standardEffect);
  in.Read("randomAbilitySpell", card.randomAbilitySpell);
  in.Read("castSpellAnim", card.castSpellAnim);
  in.ReadList("activeAbilities", card.activeAbilities);
  // Worked out from the list, so the data cannot state the two differently.
  card.hasActiveAbility = !card.activeAbilities.empty();
  ReadTriggers(in, card);
}

void ReadScoring(ObjectReader& in, RawCardScript& card) {
  in.ReadList("targetScore", card.cardTargetScoringCriteria);
  in.ReadList("score", card.nonTargetScoringCriteria);
  // This flag and the next record that the key was given, which the value alone cannot show: a
  // manualValueInPlay of 0 still overrides the default.
  card.specialAttackScoringCriteria = in.Read("attackScore", card.attackScoringCriteria);
  card.overrideDefaultValueInPlay = in.Read("manualValueInPlay", card.manualValueInPlay);
  in.Read("extraScoreFromDamaging", card.extraScoreFromDamaging);
  in.Read("extraScoreFromKilling", card.extraScoreFromKilling);
  in.Read("extraScoreFromHealing", card.extraScoreFromHealing);
  in.Read("extraScoreFromAttacking", card.extraScoreFromAttacking);
  in.Read("extraScoreFromTargetingOnAttack", card.extraScoreFromTargetingOnAttack);
  in.Read("extraScoreFromDisenchanting", card.extraScoreFromDisenchanting);
}

// Every card is checked as its link is made, so a loop can only be one that this card closes.
bool BorrowsItsOwnVoice(const RawCardScript& card) {
  // Follows the links from card to card. If A borrows from B and B from A, checking A steps to B
  // and then back to A, and stops there. A chain that ends in a card without a link stops at null.
  const RawCardScript* voice = card.chatAudioReferenceCard;
  while (voice && voice != &card) voice = voice->chatAudioReferenceCard;
  return voice != nullptr;
}

void Validate(const JsonCursor& json, const RawCardScript& card) {
  const auto expect = [&](bool holds, std::string_view what) {
    if (!holds) json.Fail(fmt::format("{} to have {}", card.uniqueId, what));
  };
  // The rarity serves as an index into cardBuyValue, so the limits are those of that table.
  expect(HasIndex(GameStaticData::cardBuyValue, card.cardRarity), "a cardRarity from 0 to 4");
  expect(card.manaCost >= 0 && card.attack >= 0, "no negative cost or attack");
  expect(!card.IsUnit() || card.maxHealth > 0, "a maxHealth");
  expect(!card.IsUnit() || card.standardEffect.empty(), "a rally in place of a spell");
  // The two must agree in both directions. The message names the missing half: the card type if
  // there are criteria, the target if there are none.
  expect(card.IsTargetedCard() == card.cardTargetCriteria.has_value(),
         card.cardTargetCriteria ? "the cardType targetedSpell" : "a target");
  expect(!BorrowsItsOwnVoice(card), "a chatAudioReferenceCard that does not lead back to it");
}

// Both passes come through here, so the details pass takes these two keys again before its Finish.
// The id is required, while the kind may be left out.
void ReadIdentity(ObjectReader& in, RawCardScript& card) {
  in.Require("uniqueId", card.uniqueId);
  in.Read("cardType", card.cardType);
}

}  // namespace

// Does not call Finish, because the remaining keys are left for the second pass.
void ReadCardIdentity(const JsonCursor& json, RawCardScript& card) {
  ObjectReader in(json);
  ReadIdentity(in, card);
  if (card.uniqueId.empty()) json.Fail("a uniqueId that is not empty");
}

// The identity comes first because ReadRules asks whether the card is a unit, and Validate comes
// last because it compares fields set by different helpers.
void ReadCardDetails(const JsonCursor& json, RawCardScript& card) {
  ObjectReader in(json);
  ReadIdentity(in, card);
  ReadTexts(in, card);
  ReadFigures(in, card);
  ReadKeywords(in, card);
  ReadArtAndSound(in, card);
  ReadWarlord(in, card);
  ReadRules(in, card);
  ReadScoring(in, card);
  in.Finish();
  Validate(json, card);
}

// A link is written as an id and held as a pointer to the card that GameContent finds, so that
// card must be registered before any link to it is read.
void ReadJson(const JsonCursor& json, const RawCardScript*& card) {
  card = GameContent::Get().FindCard(json.Text());
  if (!card) json.Fail("the id of a card");
}

void WriteJson(Json& json, const RawCardScript* card) {
  json = card ? Json(card->uniqueId) : Json();
}

}  // namespace sb
