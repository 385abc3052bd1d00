// The controller of "DeckCreation": a developer builds decks for the computer out of any cards,
// free of every deck rule, and plays against them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/nrbf/list.h"
#include "cards/model/raw_card_script.h"
#include "engine/scene/node.h"
#include "tools/deck_creation/deck_creation_items.h"

namespace sb {

class CardsCollection;
class Dropdown;
class MessagePopup;
class ScrollView;
class TextField;
class ToggleGroup;

class MenuDeckCreation : public Component {
 public:
  struct CustomEnemy {
    std::vector<const RawCardScript*> cardLibrary;  // One entry for each copy.
    const RawCardScript* hero = nullptr;
    std::optional<ActiveAbility> ability;

    std::string deckName;
    int heroAttack = 0;
    int heroLife = 0;
    int heroMana = 0;         // The cost of the ability.
    std::string abilityName;  // Its description, by which it is found again.
    nrbf::List<std::string> cardIds;
    std::string heroId;
    bool isSaved = false;
    SB_FIELDS(deckName, heroAttack, heroLife, heroMana, abilityName, cardIds, heroId, isSaved)

    // From the stored fields to the cards, skipping what the collection lacks, and back.
    void Load(const CardsCollection& collection);
    void Save();

    // The device's file of decks. One that cannot be read is set aside.
    static nrbf::List<CustomEnemy> ReadAll();
    static bool WriteAll(const nrbf::List<CustomEnemy>& decks);
  };

  const CardsCollection* cardsCollection = nullptr;
  TextField* newDeckInputField = nullptr;
  Dropdown* existingDecks = nullptr;  // Parallel to `enemyDecks`.
  Node* currentDeckRoot = nullptr;
  TextField* renameDeckInputField = nullptr;
  ScrollView* cardListContainer = nullptr;
  ToggleGroup* cardListToggleGroup = nullptr;
  ScrollView* deckContainer = nullptr;
  ToggleGroup* deckToggleGroup = nullptr;
  TextField* cardNameFilter = nullptr;
  Dropdown* armyFilter = nullptr;
  Sprite* heroPortrait = nullptr;
  TextField* heroAttackField = nullptr;
  TextField* heroLifeField = nullptr;
  TextField* heroManaField = nullptr;
  Text* heroName = nullptr;
  Dropdown* abilities = nullptr;  // Parallel to `availableAbilities`.
  MessagePopup* messagePopup = nullptr;

  nrbf::List<CustomEnemy> enemyDecks;

  // The decks.
  void CreateDeck();
  void OnExistingDeckSelected(int deckIndex);
  void SaveDecks();
  void DeleteCurrentDeck();
  void RenameCurrentDeck();
  void PlayCurrentDeck();
  void Back();

  // The current deck.
  void AddCardToDeck();
  void RemoveCardFromDeck();
  void SetHero();
  void ChangeHeroAttack() { ReadNumber(heroAttackField, &CustomEnemy::heroAttack); }
  void ChangeHeroLife() { ReadNumber(heroLifeField, &CustomEnemy::heroLife); }
  void ChangeHeroMana() { ReadNumber(heroManaField, &CustomEnemy::heroMana); }
  void OnAbilitySelected(int abilityIndex);

  // The list of cards.
  void FilterCards();
  void OnArmyFilteredChanged(int index);

  Handlers GetHandlers() override;

 private:
  void OnStarted() override;
  void ListCardsAndAbilities();
  void ReturnFromBattle();
  void ListDecks();

  CustomEnemy* currentDeck();
  void LoadCurrentDeck();
  void ClearCurrentDeck();
  void ShowHero(const RawCardScript* card);
  void AddCardDeckItem(const RawCardScript* card);
  void ReadNumber(const TextField* field, int CustomEnemy::*number);
  const RawCardScript* SelectedCard() const;

  std::vector<DeckCreationCardItem*> cardItemList;
  std::vector<DeckCreationDeckItem*> deckItemList;
  std::vector<const ActiveAbility*> availableAbilities;
  std::optional<CardArmy> armyToFilter;
  int currentDeckIndex = -1;
};

void BuildDeckCreationScene(Node* root);

}  // namespace sb
