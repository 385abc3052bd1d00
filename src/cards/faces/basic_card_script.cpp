/*
 * Puts a definition on a card face and decides which parts of it are visible. SetRawCardData fills
 * the parts through CardFace first and calls ShowCardFront last, since visibility depends on what
 * was filled in. A null definition hides the front instead.
 */
#include "cards/faces/basic_card_script.h"

#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {
namespace {

// Null parts are skipped because newText stays null on a face without AddNewLabel.
void Switch(bool on, std::initializer_list<Node*> parts) {
  for (Node* part : parts) {
    if (part) part->SetActive(on);
  }
}

std::string Description(const RawCardScript& card, int abilityIndex) {
  // A warlord with active abilities gets no text for an index outside its list, such as -1; for
  // other cards the index goes through unchecked.
  if (card.hasActiveAbility && !HasIndex(card.activeAbilities, abilityIndex)) return {};
  return card.GetLocalizedCombinedCardDesc(abilityIndex);
}

}  // namespace

std::string BasicCardScript::cardName() const {
  return rawCardData ? rawCardData->GetLocalizedCardName() : std::string();
}

// Unlike cardName, these four need a definition to be set.
int BasicCardScript::cardRarity() const { return rawCardData->cardRarity; }
CardTypeOptions BasicCardScript::cardType() const { return rawCardData->cardType; }
CardRace BasicCardScript::cardRace() const { return rawCardData->cardRace; }
DamageType BasicCardScript::attackDamageType() const { return rawCardData->attackDamageType; }

void BasicCardScript::SetRawCardData(const RawCardScript* card, const CardSprites& cardSprites,
                                     int activeAbilityIndex) {
  SetRawCardData(card, false, cardSprites, activeAbilityIndex);
}

void BasicCardScript::SetRawCardData(const RawCardScript* card, bool secondArmy,
                                     const CardSprites& cardSprites, int activeAbilityIndex) {
  // Stored even when null, so that a later ShowCardFront leaves the emptied face hidden.
  rawCardData = card;
  if (!card) return HideCardFront();

  ShowDefinition(*card, cardSprites);
  ShowArt(*card, cardSprites);
  ShowDescription(Description(*card, activeAbilityIndex));
  if (secondArmy) {
    // Must follow ShowDefinition, which writes the plain cost: with an extra cost of 1, a card of
    // cost 3 would first read 3, then 4.
    costText->SetText(std::to_string(card->manaCost + GameStaticData::secondArmyExtraCost));
  }
  if (cardSprites.manaFontMaterial) {
    costText->SetStyle(secondArmy ? cardSprites.manaAltFontMaterial : cardSprites.manaFontMaterial);
  }
  ShowCardFront();
}

void BasicCardScript::HideCardFront() {
  Switch(false, {cardImage, cardFrame, cardFrameOver, manaIcon, healthFrame, attackFrame, nameText,
                 costText, descText, raceText, healthText, attackText, cardLight, rarityIcon,
                 eraIcon, racePlaque, newText});
}

void BasicCardScript::ShowCardFront() {
  if (!rawCardData) return;
  Switch(true, {cardImage, cardFrame, cardFrameOver, nameText});
  Switch(cardType() != CardTypeOptions::hero, {manaIcon, costText, rarityIcon, eraIcon});
  Switch(rawCardData->IsUnit(), {attackFrame, attackText, healthFrame, healthText});
  Switch(SupportMethods::ShowRacePlaque(rawCardData), {racePlaque, raceText});
  // Goes by the text left in the part, so the description has to be set beforehand.
  Switch(!descText->GetText().empty(), {descText});
  Switch(rawCardData->isNew, {newText});
}

void BasicCardScript::ShowBeingRemoved(float timeToFade, Vec2 to,
                                       std::function<void(bool)> callback) {
  SetActive(true);
  node->MoveTo(to, timeToFade).OnComplete(this, [callback = std::move(callback)] {
    // The callback is optional; an empty one would throw if called.
    if (callback) callback(true);
  });
}

}  // namespace sb
