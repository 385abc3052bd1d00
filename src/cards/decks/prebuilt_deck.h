// The authored decks of computer opponents, new warlords, events and the tutorial.
#pragma once

#include <string>
#include <vector>

#include "cards/art/sound_asset.h"
#include "cards/decks/saved_records.h"

namespace sb {

class RawCardScript;

struct PrebuiltDeck {
  std::string deckName;
  std::string deckId;
  SoundAsset specialBattleAudio;  // The music of an event battle against it.
  const RawCardScript* deckHero = nullptr;
  ChosenSkill chosenHeroPower = ChosenSkill::First;
  ChosenSkill chosenHeroTrait = ChosenSkill::First;
  ChosenSkill chosenDefenseBonus = ChosenSkill::First;
  int aiLevel = 0;  // The level that its warlord plays at.
  bool skipMulliganAndInitialDraw = false;
  std::vector<const RawCardScript*> cardLibrary;
};

// A deck whose order matters, as in the tutorial.
using PrebuiltSortedDeck = PrebuiltDeck;

struct DeckCollection {
  std::vector<const PrebuiltDeck*> deckCollection;
};

// A deck written out in full.
void ReadJson(const JsonCursor& json, PrebuiltDeck& deck);
// A reference to a deck of content/decks/, by its id.
void ReadJson(const JsonCursor& json, const PrebuiltDeck*& deck);

}  // namespace sb
