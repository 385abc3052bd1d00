// Decks, cards and warlords as the save files hold them. The names, types and order of the fields
// are part of the file format.
#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/enums.h"
#include "base/fields.h"

namespace sb {

// Which of a warlord's three options for a skill is chosen.
enum class ChosenSkill { First, Second, Third };
BOOST_DESCRIBE_ENUM(ChosenSkill, First, Second, Third)

struct CustomDeckData {
  std::string deckName;
  std::string uniqueId;
  std::string heroID;
  std::vector<std::string> cardID;  // One for each copy.
  int deckIndex = 0;
  DateTime lastEditTime;

  SB_FIELDS(deckName, uniqueId, heroID, cardID, deckIndex, lastEditTime)
};

struct OwnedCardData {
  std::string cardID;
  int numberOfCopies = 0;
  bool isNewCard = false;

  SB_FIELDS(cardID, numberOfCopies, isNewCard)
};

struct OwnedHeroData {
  std::string cardID;
  int expPoints = 0;
  ChosenSkill chosenHeroPower = ChosenSkill::First;
  ChosenSkill chosenHeroTrait = ChosenSkill::First;
  ChosenSkill chosenDefenseBonus = ChosenSkill::First;
  ChosenSkill chosenMercBonus = ChosenSkill::First;
  std::string currentDeckId;

  SB_FIELDS(cardID, expPoints, chosenHeroPower, chosenHeroTrait, chosenDefenseBonus,
            chosenMercBonus, currentDeckId)
};

}  // namespace sb
