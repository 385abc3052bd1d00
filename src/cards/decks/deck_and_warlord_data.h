// What one side brings into a battle.
#pragma once

#include <string>
#include <vector>

#include "cards/decks/saved_records.h"

namespace sb {

class RawCardScript;
struct OwnedHero;
struct PrebuiltDeck;

struct DeckAndWarlordData {
  DeckAndWarlordData() = default;
  explicit DeckAndWarlordData(const PrebuiltDeck& prebuiltDeck);

  std::string deckName;
  const RawCardScript* deckWarlord = nullptr;
  ChosenSkill chosenHeroPower = ChosenSkill::First;
  ChosenSkill chosenHeroTrait = ChosenSkill::First;
  ChosenSkill chosenDefenseBonus = ChosenSkill::First;
  int warlordLevel = 0;
  std::vector<const RawCardScript*> cardLibrary;
  int eloRating = 0;

  // Takes the warlord and its chosen skills, but not its level.
  void SetWarlord(const OwnedHero& warlord);
};

}  // namespace sb
