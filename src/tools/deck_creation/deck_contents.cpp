// The list of all cards, and the current deck's cards and warlord.
#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <charconv>

#include "cards/decks/cards_collection.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tools/deck_creation/menu_deck_creation.h"

namespace sb {
namespace {

// A selected row that is hidden, as FilterCards may leave it, counts as no selection, so buttons
// do not act on a card that is out of sight.
template <class Item>
Item* SelectedRow(const ToggleGroup* group) {
  const Toggle* toggle = group->Selected();
  return toggle && toggle->IsActive() ? toggle->node->Get<Item>() : nullptr;
}

// Both callers arrange the list or go on to do so afterwards; the row is already inactive by then.
void RemoveRow(const DeckCreationDeckItem* row) {
  row->node->SetActive(false);
  row->node->Destroy();
}

}  // namespace

void MenuDeckCreation::ListCardsAndAbilities() {
  for (const auto& army : kEnumerators<CardArmy>) armyFilter->AddOption(std::string(army.name));
  for (const RawCardScript* card : cardsCollection->cardLibrary) {
    for (const ActiveAbility& ability : card->activeAbilities) {
      // Grows in step with the dropdown's options, so that an option's index is also the index
      // here; OnAbilitySelected relies on this. The pointers lead into the cards' own ability
      // lists.
      availableAbilities.push_back(&ability);
      abilities->AddOption(ability.abilityDesc);
    }
    cardItemList.push_back(BuildCardItem(cardListContainer->content, cardListToggleGroup, card));
  }
  cardListContainer->Arrange(kDeckCreationRow);
}

void MenuDeckCreation::FilterCards() {
  for (DeckCreationCardItem* row : cardItemList) {
    // The name matches anywhere and in any case, so empty text lets all names through, and no
    // chosen army lets all armies through.
    row->SetActive(boost::icontains(row->card->cardName, cardNameFilter->GetText()) &&
                   (!armyToFilter || row->card->cardArmy == armyToFilter));
  }
  cardListContainer->Arrange(kDeckCreationRow);
}

void MenuDeckCreation::OnArmyFilteredChanged(int index) {
  // The army is found again by the option's text, so the options added by ListCardsAndAbilities
  // have to stay the enumerators' own names.
  armyToFilter = EnumFromName<CardArmy>(armyFilter->Options()[index]);
  FilterCards();
}

const RawCardScript* MenuDeckCreation::SelectedCard() const {
  const auto* row = SelectedRow<DeckCreationCardItem>(cardListToggleGroup);
  return row ? row->card : nullptr;
}

void MenuDeckCreation::LoadCurrentDeck() {
  const CustomEnemy* deck = currentDeck();
  if (!deck) return;
  currentDeckRoot->SetActive(true);
  // The rows must go first, since AddCardDeckItem would otherwise find old ones. For a deck of a,
  // a, b it then builds a row for a, sets that row to 2 on the second a, and builds a row for b.
  ClearCurrentDeck();
  for (const RawCardScript* card : deck->cardLibrary) AddCardDeckItem(card);
  ShowHero(deck->hero);
  renameDeckInputField->SetText(deck->deckName);
  heroAttackField->SetText(std::to_string(deck->heroAttack));
  heroLifeField->SetText(std::to_string(deck->heroLife));
  heroManaField->SetText(std::to_string(deck->heroMana));
  // A deck without an ability keeps the caption that ClearCurrentDeck has just set. The option is
  // found by text, the first one if several are equal.
  if (deck->ability) {
    const auto& options = abilities->Options();
    const auto option = std::ranges::find(options, deck->ability->abilityDesc);
    abilities->Choose(static_cast<int>(option - options.begin()));
  }
}

void MenuDeckCreation::ClearCurrentDeck() {
  // The exchange empties deckItemList before the rows are destroyed, so it never holds pointers to
  // rows that are gone.
  std::ranges::for_each(std::exchange(deckItemList, {}), RemoveRow);
  deckContainer->Arrange(kDeckCreationRow);
  ShowHero(nullptr);
  renameDeckInputField->SetText("");
  heroAttackField->SetText("");
  heroLifeField->SetText("");
  heroManaField->SetText("0");
  abilities->caption->SetTerm("DeckCreation/NoAbility");
}

void MenuDeckCreation::AddCardToDeck() {
  const RawCardScript* card = SelectedCard();
  if (!card || !currentDeck()) return;
  // The card joins the deck before its row is updated, because AddCardDeckItem counts the copies
  // in the deck.
  currentDeck()->cardLibrary.push_back(card);
  AddCardDeckItem(card);
}

// Shows one row for each distinct card. A new row goes to the end and starts at one copy; a row
// already there gets the deck's full count. Either way it becomes the selected row, ready for
// removal.
void MenuDeckCreation::AddCardDeckItem(const RawCardScript* card) {
  auto row = std::ranges::find(deckItemList, card, &DeckCreationDeckItem::card);
  if (row == deckItemList.end()) {
    row = deckItemList.insert(row, BuildDeckItem(deckContainer->content, deckToggleGroup, card));
    deckContainer->Arrange(kDeckCreationRow);
  } else {
    (*row)->Setup(card, static_cast<int>(std::ranges::count(currentDeck()->cardLibrary, card)));
  }
  (*row)->node->Get<Toggle>()->SetOn(true);
}

void MenuDeckCreation::RemoveCardFromDeck() {
  auto* row = SelectedRow<DeckCreationDeckItem>(deckToggleGroup);
  if (!row || !currentDeck()) return;
  auto& cards = currentDeck()->cardLibrary;
  // Takes out one copy, the first. A row stands for at least one copy in the deck, so the search
  // has something to find; code that changes cardLibrary has to keep the rows in step. From three
  // copies the row goes to 2, then 1, and with the last copy it disappears.
  cards.erase(std::ranges::find(cards, row->card));
  if (const auto copies = static_cast<int>(std::ranges::count(cards, row->card)); copies > 0) {
    return row->Setup(row->card, copies);
  }
  std::erase(deckItemList, row);
  RemoveRow(row);
  deckContainer->Arrange(kDeckCreationRow);
}

void MenuDeckCreation::SetHero() {
  const RawCardScript* card = SelectedCard();
  if (!card || !currentDeck()) return;
  currentDeck()->hero = card;
  ShowHero(card);
}

// Null empties the portrait and the name.
void MenuDeckCreation::ShowHero(const RawCardScript* card) {
  heroPortrait->SetPicture(card ? card->cardSprite : Picture());
  heroName->SetText(card ? card->cardName : "");
}

// Stores the number only when the whole text is one: "12" is stored, while "", "12a" and a value
// too large for int leave the deck's old number in place. The member pointer says which of the
// deck's numbers to write.
void MenuDeckCreation::ReadNumber(const TextField* field, int CustomEnemy::*number) {
  const std::string& text = field->GetText();
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (currentDeck() && error == std::errc() && stop == end) currentDeck()->*number = value;
}

void MenuDeckCreation::OnAbilitySelected(int abilityIndex) {
  // Copies the ability into the deck, so the deck does not depend on the list of pointers.
  if (currentDeck()) currentDeck()->ability = *availableAbilities[abilityIndex];
}

}  // namespace sb
