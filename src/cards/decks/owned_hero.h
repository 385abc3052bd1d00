// A warlord that the player owns, with its experience and chosen skills.
#pragma once

#include <string>

#include "cards/decks/saved_records.h"

namespace sb {

class RawCardScript;

struct OwnedHero {
  // Newly granted.
  explicit OwnedHero(const RawCardScript* cardScript) : cardScript(cardScript) {}
  // As the back end knows it.
  OwnedHero(const RawCardScript* cardScript, int expPoints, std::string characterId);
  OwnedHero(const RawCardScript* cardScript, ChosenSkill chosenPower, ChosenSkill chosenTrait,
            ChosenSkill chosenDefense, int expPoints);

  const RawCardScript* cardScript;
  int expPoints = 1;
  ChosenSkill chosenHeroPower = ChosenSkill::First;
  ChosenSkill chosenHeroTrait = ChosenSkill::First;
  ChosenSkill chosenDefenseBonus = ChosenSkill::First;
  ChosenSkill chosenMercBonus = ChosenSkill::First;
  std::string currentDeckId;  // The deck last used with this warlord.
  bool syncedToServer = false;
  std::string backendCharacterId;

  OwnedHeroData GetSerialData() const;
};

}  // namespace sb
