/*
 * Shows one deck's warlord, name and card count, and plays two short effects on them. SetDeckData
 * must run first, because it stores whether the deck is full and ActivateDeckLight reads that
 * later.
 */
#include "collection/deck_list/card_list_header.h"

#include <fmt/format.h>

#include "cards/decks/card_deck.h"
#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"

namespace sb {

void CardListHeader::SetDeckData(const CardDeck& deck) {
  isComplete = deck.EmptySlotsCount() == 0;
  warlordImage->SetPicture(deck.deckHero->cardSprite);
  deckNameText->SetPlainText(DisplayedDeckName(deck));
  deckCardCountText->SetText(fmt::format("{}/{}", deck.CardCount(), GameStaticData::deckSize));
  deckCardCountText->SetStyle(isComplete ? cardCountTextMatFull : cardCountTextMatNormal);
  bgLight->SetActive(false);
}

void CardListHeader::HighlightCardCountText() {
  deckCardCountText->KillTweens();
  // A call during an earlier bump would otherwise start from a half-grown scale. Four yoyo loops
  // make two swings out and back, ending at 1 again.
  deckCardCountText->SetScale(1);
  deckCardCountText->ScaleTo(bumpSizeFactor, bumpDuration).Loops(4, LoopType::Yoyo);
}

void CardListHeader::ActivateDeckLight() {
  bgLight->KillTweens();
  bgLight->SetAlpha(1);
  bgLight->SetActive(isComplete);
  bgLight->FadeTo(0, 1.5f).Ease(Ease::InCubic);
}

}  // namespace sb
