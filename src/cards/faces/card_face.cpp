/*
 * Fills the parts of a card from its definition and switches between its card and unit forms.
 * ShowDefinition remembers the definition, from which PlaceArt later picks the picture's area
 * whenever the form changes. The badges follow a share from 0 on the card to 1 on the arch.
 */
#include "cards/faces/card_face.h"

#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void CardFace::ShowDefinition(const RawCardScript& card, const CardSprites& cardSprites) {
  shown = &card;
  ShowName(card.GetLocalizedCardName());
  costText->SetText(std::to_string(card.manaCost));
  ShowStats(card);
  ShowRace(card, cardSprites);

  cardFrame->SetPicture(cardSprites.GetCardSprite(card.cardType, card.cardRarity));
  cardFrame->SetTint(cardSprites.GetCardColor(card.cardArmy));
  cardFrameOver->SetPicture(cardSprites.GetCardOverSprite(card.cardType, card.cardRarity));
  cardLight->SetPicture(cardSprites.GetCardLightSprite(card.cardType, card.cardRarity));

  // While the frame is off, the marks stay off too, so refreshing a definition does not bring them
  // back alone.
  const bool showsMarks = cardFrame->IsActive() && card.cardType != CardTypeOptions::hero;
  rarityIcon->SetActive(showsMarks);
  rarityIcon->SetTint(cardSprites.GetRarityColor(card.cardRarity));
  eraIcon->SetActive(showsMarks);
  eraIcon->SetPicture(cardSprites.GetExpansionSprite(card.expansionPack));
  PlaceArt();
}

void CardFace::ShowArt(const RawCardScript& card, const CardSprites& cardSprites, bool ownArt) {
  if (card.placeholderArt && GameStaticData::showPlaceholderSign) {
    const bool isFigure =
        card.cardType == CardTypeOptions::minion || card.cardType == CardTypeOptions::hero;
    cardImage->SetPicture(isFigure ? cardSprites.dummyMinionSprite : cardSprites.dummySpellSprite);
    placeholderArt->SetText(card.GetLocalizedCardName());
  } else if (ownArt) {
    cardImage->SetPicture(card.cardSprite);
  }
  placeholderArt->SetActive(false);
}

void CardFace::ShowDescription(std::string description) {
  // Tested before the move, which may leave the string empty.
  descText->SetActive(!description.empty());
  descText->SetText(std::move(description));
}

Rect CardFace::DrawnArea() const {
  if (!minionFrame->IsActiveInTree()) return cardFrame->WorldArea();
  Rect area = minionFrame->WorldArea();
  for (const Sprite* badge : {attackFrame, healthFrame}) {
    const Rect part = badge->WorldArea();
    // Grows the box to take in the badge: spans of -1 to 1 and 0.5 to 1.5 join to -1 to 1.5, which
    // is centre 0.25 and size 2.5.
    const Vec2 low = glm::min(area.Min(), part.Min()), high = glm::max(area.Max(), part.Max());
    area = {(low + high) / 2.0f, high - low};
  }
  return area;
}

void CardFace::SetForm(CardForm value) {
  // A glide still running would go on moving the badges away from the places set here.
  morph.Kill();
  form = value;
  PlaceArt();
  PlaceBadges(form == CardForm::Unit ? 1 : 0);
}

void CardFace::MorphTo(CardForm value, float seconds) {
  morph.Kill();
  form = value;
  PlaceArt();
  // Starts from the current share, so a glide cut off halfway turns back without a jump; at 0.5
  // the badges have scale 1.1. Only they glide: the art takes its new area at once.
  morph = Tween::Number(attackFrame, unitShare, form == CardForm::Unit ? 1 : 0, seconds,
                        [this](float share) { PlaceBadges(share); });
}

void CardFace::ShowStats(const RawCardScript& card) {
  attackText->SetText(std::to_string(card.attack));
  healthText->SetText(card.invulnerable() ? "-" : std::to_string(card.maxHealth));
  for (Node* part :
       std::initializer_list<Node*>{attackFrame, attackText, healthFrame, healthText}) {
    part->SetActive(card.IsUnit());
  }
}

void CardFace::ShowRace(const RawCardScript& card, const CardSprites& cardSprites) {
  // Every type but a minion gets the spell type's text, which shows only if the card has a plaque.
  raceText->SetText(card.cardType == CardTypeOptions::minion
                        ? GameStaticData::CardRaceToString(card.cardRace)
                        : GameStaticData::SpellTypeToString(card.spellType));
  const bool hasPlaque = SupportMethods::ShowRacePlaque(&card);
  racePlaque->SetActive(hasPlaque);
  raceText->SetActive(hasPlaque);
  // Only the height changes, depending on whether the plaque is there.
  descText->SetLocalPosition({descText->LocalPosition().x, hasPlaque
                                                               ? cardSprites.minionDescYPos
                                                               : cardSprites.nonMinionDescYPos});
}

}  // namespace sb
