// A custom deck on its way to and from the device's file.
#include "cards/decks/cards_collection.h"
#include "device/device.h"
#include "player/save/save_file.h"
#include "tools/deck_creation/menu_deck_creation.h"

namespace sb {

using CustomEnemy = MenuDeckCreation::CustomEnemy;

// The format's way to name a nested class.
template <>
std::string_view nrbf::ClassName<CustomEnemy>() {
  return "MenuDeckCreation+CustomEnemy";
}

namespace {

SaveFile DecksFile() { return SaveFile(Device::Current().DataFolder() / "customDecks.dat"); }

// Matches on the description text, so when several abilities share one text the first in library
// order is found, and a changed text finds nothing.
std::optional<ActiveAbility> FindAbility(const CardsCollection& collection,
                                         std::string_view description) {
  for (const RawCardScript* card : collection.cardLibrary) {
    for (const ActiveAbility& ability : card->activeAbilities) {
      if (ability.abilityDesc == description) return ability;
    }
  }
  return std::nullopt;
}

}  // namespace

// Turns the saved ids back into pointers into the collection, which must therefore outlive the
// deck's use of them. Ids without a card are dropped: of a, x, b with x unknown, a and b remain,
// and the next Save writes only those two.
void CustomEnemy::Load(const CardsCollection& collection) {
  if (!heroId.empty()) hero = collection.GetCard(heroId);
  cardLibrary.clear();
  for (const std::string& id : cardIds) {
    if (const RawCardScript* card = collection.GetCard(id)) cardLibrary.push_back(card);
  }
  if (!abilityName.empty()) ability = FindAbility(collection, abilityName);
}

void CustomEnemy::Save() {
  isSaved = true;
  // Without a hero the old heroId stays, and likewise abilityName below, so a name that Load could
  // not resolve is not lost by saving.
  if (hero) heroId = hero->uniqueId;
  cardIds.clear();
  for (const RawCardScript* card : cardLibrary) cardIds.push_back(card->uniqueId);
  if (ability) abilityName = ability->abilityDesc;
}

nrbf::List<CustomEnemy> CustomEnemy::ReadAll() {
  using Decks = nrbf::List<CustomEnemy>;
  return DecksFile().Read<Decks>(SaveFile::IfUnreadable::SetAside).value_or(Decks());
}

bool CustomEnemy::WriteAll(const nrbf::List<CustomEnemy>& decks) {
  return DecksFile().Write(decks);
}

}  // namespace sb
