/*
 * Shows one warlord power or passive skill as a name, text, picture and, for active powers, a
 * cost. The setup methods differ in where they take these from, then share ShowCost and
 * ShowPicture, which also switch parts on or off. A display can therefore be set up again for
 * another skill without leftovers from the last.
 */
#include "cards/faces/power_to_display.h"

#include "base/log.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {
namespace {

// Every picture is fitted to the round frame, so a stand-in needs no enlarging to fill it.
Picture PictureOrStandIn(Picture own, const RawCardScript& warlord,
                         const CardSprites* cardSprites) {
  if (own) return own;
  if (warlord.cemeterySprite) return warlord.cemeterySprite;
  return cardSprites ? cardSprites->nonAvailableCemeteryCard : Picture();
}

}  // namespace

void PowerToDisplay::SetupActiveAbility(const RawCardScript* warlord, int activeAbilityIndex,
                                        const CardSprites* cardSprites) {
  // Checked before anything is written, so a bad index logs an error and leaves the display as it
  // was.
  if (!warlord->hasActiveAbility || !HasIndex(warlord->activeAbilities, activeAbilityIndex)) {
    Log::Error("Trying to SetupActiveAbility with activeAbilityIndex {} that doesn't exist for {}",
               activeAbilityIndex, warlord->cardName);
    return;
  }
  const ActiveAbility& ability = warlord->activeAbilities[activeAbilityIndex];
  nameText->SetText(warlord->GetLocalizedAbilityName(activeAbilityIndex));
  descText->SetText(warlord->GetLocalizedAbilityDesc(activeAbilityIndex));
  ShowCost(ability.manaCost, true);
  ShowPicture(PictureOrStandIn(ability.abilitySprite, *warlord, cardSprites));
}

void PowerToDisplay::SetupPassiveSkill(const RawCardScript* skillCard) {
  nameText->SetText(skillCard->GetLocalizedCardName());
  descText->SetText(skillCard->GetLocalizedCardDesc());
  ShowCost(skillCard->manaCost, false);
  ShowPicture(skillCard->cardSprite);
}

void PowerToDisplay::SetupPower(CardTypeOptions skillType, const RawCardScript* card,
                                int activeAbilityIndex) {
  if (skillType == CardTypeOptions::heroPower) {
    // No sprites are at hand here, so an ability without a picture can fall back only on the
    // warlord's own.
    SetupActiveAbility(card, activeAbilityIndex, nullptr);
  } else {
    SetupPassiveSkill(card);
  }
}

// For a power that is a card of its own: an empty description is replaced by the warlord's, and
// the cost shows only if the card's type is heroPower.
void PowerToDisplay::SetupPower(const RawCardScript* heroPower, const RawCardScript* warlord,
                                const CardSprites* cardSprites) {
  const std::string description = heroPower->GetLocalizedCardDesc();
  nameText->SetText(heroPower->GetLocalizedCardName());
  descText->SetText(description.empty() ? warlord->GetLocalizedCardDesc() : description);
  ShowCost(heroPower->manaCost, heroPower->cardType == CardTypeOptions::heroPower);
  ShowPicture(PictureOrStandIn(heroPower->cardSprite, *warlord, cardSprites));
}

void PowerToDisplay::FadePower(float targetAlpha, float fadeTime) {
  // Earlier fades are stopped first, or two would pull the same part towards different alphas.
  for (const Tween& fade : fades) fade.Kill();
  fades.clear();
  for (Node* part : std::initializer_list<Node*>{powerImage, cardFrame, nameText, costText,
                                                 descText, manaIcon}) {
    fades.push_back(part->FadeTo(targetAlpha, fadeTime));
  }
}

void PowerToDisplay::ShowCost(int cost, bool shown) {
  // The figure is written even when hidden, so no old cost remains in the text.
  costText->SetText(std::to_string(cost));
  costText->SetActive(shown);
  manaIcon->SetActive(shown);
}

void PowerToDisplay::ShowPicture(Picture picture) {
  powerImage->SetPicture(picture);
  powerImage->SetActive(static_cast<bool>(picture));
}

}  // namespace sb
