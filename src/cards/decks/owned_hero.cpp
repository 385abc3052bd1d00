/*
 * Builds a warlord's record from either source and flattens it for saving. The definition is
 * dereferenced when saving, so it must not be null by then.
 */
#include "cards/decks/owned_hero.h"

#include "cards/model/raw_card_script.h"

namespace sb {

OwnedHero::OwnedHero(const RawCardScript* cardScript, int expPoints, std::string characterId)
    : cardScript(cardScript), expPoints(expPoints), backendCharacterId(std::move(characterId)) {}

// The fourth choice, chosenMercBonus, is no parameter and stays at First until set on the object.
OwnedHero::OwnedHero(const RawCardScript* cardScript, ChosenSkill chosenPower,
                     ChosenSkill chosenTrait, ChosenSkill chosenDefense, int expPoints)
    : cardScript(cardScript),
      expPoints(expPoints),
      chosenHeroPower(chosenPower),
      chosenHeroTrait(chosenTrait),
      chosenDefenseBonus(chosenDefense) {}

// The definition is reduced to its id, while syncedToServer and backendCharacterId stay out of the
// record. Designated initializers must follow the field order of OwnedHeroData.
OwnedHeroData OwnedHero::GetSerialData() const {
  return {.cardID = cardScript->uniqueId,
          .expPoints = expPoints,
          .chosenHeroPower = chosenHeroPower,
          .chosenHeroTrait = chosenHeroTrait,
          .chosenDefenseBonus = chosenDefenseBonus,
          .chosenMercBonus = chosenMercBonus,
          .currentDeckId = currentDeckId};
}

}  // namespace sb
