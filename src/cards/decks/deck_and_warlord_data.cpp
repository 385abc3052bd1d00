/*
 * Gathers a side's warlord, skills, level and cards from a prebuilt deck, and lets an owned hero
 * take the warlord's place afterwards.
 */
#include "cards/decks/deck_and_warlord_data.h"

#include "base/log.h"
#include "cards/decks/owned_hero.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"

namespace sb {

DeckAndWarlordData::DeckAndWarlordData(const PrebuiltDeck& prebuiltDeck)
    : deckWarlord(prebuiltDeck.deckHero),
      chosenHeroPower(prebuiltDeck.chosenHeroPower),
      chosenHeroTrait(prebuiltDeck.chosenHeroTrait),
      chosenDefenseBonus(prebuiltDeck.chosenDefenseBonus),
      warlordLevel(prebuiltDeck.aiLevel),
      cardLibrary(prebuiltDeck.cardLibrary) {
  // The name shown is the warlord's, not the prebuilt deck's; without a warlord it stays empty.
  if (deckWarlord) {
    deckName = deckWarlord->GetLocalizedCardName();
  } else {
    Log::Warning("The deck {} has no warlord", prebuiltDeck.deckName);
  }
}

// The cards and deckName stay as they were.
void DeckAndWarlordData::SetWarlord(const OwnedHero& warlord) {
  deckWarlord = warlord.cardScript;
  chosenHeroPower = warlord.chosenHeroPower;
  chosenHeroTrait = warlord.chosenHeroTrait;
  chosenDefenseBonus = warlord.chosenDefenseBonus;
}

}  // namespace sb
