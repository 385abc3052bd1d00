// The all-decks view: a page for each warlord, with a tile for each deck and one for a new deck.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace sb {

class CardDeck;
class CardsMenuManager;
class RawCardScript;
class Sprite;
class Text;

class DeckHeaderScript : public Component {
 public:
  Text* deckNameText = nullptr;
  Sprite* heroHeader = nullptr;
  Sprite* bgLight = nullptr;

  void SetDeckData(const CardDeck& deck, bool selected);
  void SetAsNew();
};

class DeckListManager : public Component {
 public:
  static constexpr int maxDecks = 8;  // Of one warlord.

  CardsMenuManager* manager = nullptr;
  std::vector<DeckHeaderScript*> deckSlots;
  Text* pageNumber = nullptr;
  Text* warlordName = nullptr;
  Node* nextButton = nullptr;
  Node* previousButton = nullptr;

  // Opens at the current warlord.
  void DisplayDeckCollection();
  void DisplayHeroDecks();

  void ClickNextPage() { TurnTo(currentHeroDisplayedIndex + 1); }
  void ClickPreviousPage() { TurnTo(currentHeroDisplayedIndex - 1); }
  void ClickDeckSelectButton(int tile);
  Handlers GetHandlers() override;

 private:
  const RawCardScript* currentHeroDisplayed() const {
    return availableHeroes.at(currentHeroDisplayedIndex);
  }
  void TurnTo(int page);

  std::vector<const RawCardScript*> availableHeroes;
  std::vector<std::shared_ptr<CardDeck>> currentHeroDecks;
  int currentHeroDisplayedIndex = 0;
};

}  // namespace sb
