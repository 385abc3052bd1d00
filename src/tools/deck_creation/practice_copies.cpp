/*
 * Turns a deck of the editor into an opponent: MakeWarlord copies its hero card and puts the
 * editor's numbers on it, and Offer places the finished deck in the list that the player-data
 * manager points to. Find has to come first, as it sets up that link. Withdraw takes out only the
 * list's pointer; the deck and its warlord stay in their deques, so older pointers to them hold.
 */
#include "tools/deck_creation/practice_copies.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/stage.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Texts are looked up by id, and this warlord is to have none: it borrows those of its model, and
// its ability's are registered under an id of their own.
void BorrowTexts(RawCardScript& warlord, const RawCardScript& model, std::string abilityId) {
  if (!warlord.referenceCard) warlord.referenceCard = &model;
  for (std::string* id :
       {&warlord.cardDescriptionTextReferenceId, &warlord.chatMessagesReferenceId}) {
    if (id->empty()) *id = model.uniqueId;
  }
  // RegisterTerms runs while the id is set, and the id is cleared only afterwards; the abilities'
  // reference keeps it.
  warlord.uniqueId = warlord.activeAbilitiesTextReferenceId = std::move(abilityId);
  warlord.RegisterTerms();
  warlord.uniqueId.clear();
}

}  // namespace

PracticeCopies* PracticeCopies::Find() {
  auto* playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  if (!playerData) return nullptr;
  auto* copies = playerData->node->Get<PracticeCopies>();
  if (!copies) {
    copies = playerData->node->Add<PracticeCopies>();
    // The manager's list is copied before the pointer to it is replaced, so its decks stay on
    // offer.
    copies->offered = *playerData->customCreationDecks;
    playerData->customCreationDecks = &copies->offered;
  }
  return copies;
}

int PracticeCopies::Offer(const MenuDeckCreation::CustomEnemy& enemy) {
  PrebuiltDeck& deck = decks.emplace_back();
  deck.deckName = enemy.deckName;
  deck.cardLibrary = enemy.cardLibrary;
  deck.deckHero = &MakeWarlord(enemy);

  auto& list = offered.deckCollection;
  auto place = std::ranges::find(list, deck.deckName, &PrebuiltDeck::deckName);
  if (place == list.end()) place = list.emplace(place);
  *place = &deck;
  // With three decks on offer a new name gets 3, and the name of the second gets 1.
  return static_cast<int>(place - list.begin());
}

void PracticeCopies::Withdraw(const std::string& deckName) {
  auto& list = offered.deckCollection;
  const auto place = std::ranges::find(list, deckName, &PrebuiltDeck::deckName);
  if (place != list.end()) list.erase(place);
}

const RawCardScript& PracticeCopies::MakeWarlord(const MenuDeckCreation::CustomEnemy& enemy) {
  RawCardScript& warlord = warlords.emplace_back(*enemy.hero);
  warlord.cardType = CardTypeOptions::hero;
  warlord.attack = enemy.heroAttack;
  warlord.maxHealth = enemy.heroLife;
  if (!warlord.warlordSprite) warlord.warlordSprite = warlord.cardSprite;

  warlord.activeAbilities.clear();
  warlord.hasActiveAbility = enemy.ability.has_value();
  if (enemy.ability) warlord.activeAbilities.emplace_back(*enemy.ability).manaCost = enemy.heroMana;

  // The new warlord is counted already, so the first gets practice_copy_1, and as none is removed
  // no id comes twice.
  BorrowTexts(warlord, *enemy.hero, fmt::format("practice_copy_{}", warlords.size()));
  return warlord;
}

}  // namespace sb
