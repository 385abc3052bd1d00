// The scene's start, and the decks as wholes.
#include "tools/deck_creation/menu_deck_creation.h"

#include <algorithm>

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "menu/match_context.h"
#include "menu/popups/message_popup.h"
#include "tools/deck_creation/practice_copies.h"

namespace sb {
namespace {

constexpr float kMessageSeconds = 0.3f;

// A deck that was never offered needs no check here, as Withdraw leaves the list alone when it
// finds no such name.
void WithdrawPracticeCopy(const std::string& deckName) {
  if (PracticeCopies* copies = PracticeCopies::Find()) copies->Withdraw(deckName);
}

}  // namespace

Handlers MenuDeckCreation::GetHandlers() {
  return {SB_HANDLER(CreateDeck),        SB_HANDLER(OnExistingDeckSelected),
          SB_HANDLER(SaveDecks),         SB_HANDLER(DeleteCurrentDeck),
          SB_HANDLER(RenameCurrentDeck), SB_HANDLER(PlayCurrentDeck),
          SB_HANDLER(AddCardToDeck),     SB_HANDLER(RemoveCardFromDeck),
          SB_HANDLER(SetHero),           SB_HANDLER(ChangeHeroAttack),
          SB_HANDLER(ChangeHeroLife),    SB_HANDLER(ChangeHeroMana),
          SB_HANDLER(OnAbilitySelected), SB_HANDLER(OnArmyFilteredChanged),
          SB_HANDLER(FilterCards),       SB_HANDLER(Back)};
}

// The dropdown has to hold the names before ReturnFromBattle can choose among them.
void MenuDeckCreation::OnStarted() {
  ListCardsAndAbilities();
  enemyDecks = CustomEnemy::ReadAll();
  for (CustomEnemy& deck : enemyDecks) deck.Load(*cardsCollection);
  ListDecks();
  ReturnFromBattle();
}

// Chooses the deck that was just played. `played` is a position among the practice opponents,
// while the dropdown needs one in `enemyDecks`, so the opponent's name and the remembered record
// link the two.
void MenuDeckCreation::ReturnFromBattle() {
  int& played = GameStaticData::customDeckCreationDeckIndex;
  const PracticeCopies* copies = PracticeCopies::Find();
  if (!copies || !HasIndex(copies->Decks(), played)) {
    played = -1;
    return;
  }
  const std::string& name = copies->Decks()[played]->deckName;
  int record = copies->playedRecord;
  // The list was read afresh from the device, so the record counts only if the name there still
  // agrees; otherwise the first deck of that name is taken. Without a match the search ends at the
  // size of the list, say 4 for four decks, which the check below turns down.
  if (!HasIndex(enemyDecks, record) || enemyDecks[record].deckName != name) {
    record = static_cast<int>(std::ranges::find(enemyDecks, name, &CustomEnemy::deckName) -
                              enemyDecks.begin());
  }
  if (HasIndex(enemyDecks, record)) existingDecks->Choose(record);
}

void MenuDeckCreation::ListDecks() {
  std::vector<std::string> names;
  for (const CustomEnemy& deck : enemyDecks) names.push_back(deck.deckName);
  existingDecks->SetOptions(std::move(names));
  if (!currentDeck()) existingDecks->caption->SetTerm("DeckCreation/ChooseDeck");
}

MenuDeckCreation::CustomEnemy* MenuDeckCreation::currentDeck() {
  return HasIndex(enemyDecks, currentDeckIndex) ? &enemyDecks[currentDeckIndex] : nullptr;
}

void MenuDeckCreation::CreateDeck() {
  enemyDecks.emplace_back().deckName = newDeckInputField->GetText();
  ListDecks();
  existingDecks->Choose(Count(enemyDecks) - 1);
}

void MenuDeckCreation::OnExistingDeckSelected(int deckIndex) {
  // An index outside the list keeps the deck chosen so far, which is then loaded again.
  if (HasIndex(enemyDecks, deckIndex)) currentDeckIndex = deckIndex;
  LoadCurrentDeck();
}

void MenuDeckCreation::SaveDecks() {
  for (CustomEnemy& deck : enemyDecks) deck.Save();
  if (CustomEnemy::WriteAll(enemyDecks)) return;
  Start(messagePopup->OpenPopup(kMessageSeconds));
  messagePopup->ShowMessage(Translate("DeckCreation/SaveFailed"),
                            [this](bool) { Start(messagePopup->ClosePopup(kMessageSeconds)); });
}

void MenuDeckCreation::DeleteCurrentDeck() {
  ClearCurrentDeck();
  if (!currentDeck()) return;
  currentDeckRoot->SetActive(false);
  WithdrawPracticeCopy(currentDeck()->deckName);
  // The name had to be read before this, as the deck goes here. The index becomes -1 in the same
  // step, or it would point to the deck that moves up into the gap.
  enemyDecks.erase(enemyDecks.begin() + std::exchange(currentDeckIndex, -1));
  ListDecks();
  if (!enemyDecks.empty()) existingDecks->Choose(existingDecks->Value());
}

void MenuDeckCreation::RenameCurrentDeck() {
  if (!currentDeck()) return;
  // Offer finds the copy to replace by its name, so a copy under the old name would stay in the
  // list beside the new one.
  WithdrawPracticeCopy(currentDeck()->deckName);
  currentDeck()->deckName = renameDeckInputField->GetText();
  ListDecks();
}

void MenuDeckCreation::PlayCurrentDeck() {
  PracticeCopies* copies = PracticeCopies::Find();
  // MakeWarlord copies the card that `hero` points to, so a deck without one cannot be played.
  if (!copies || !currentDeck() || !currentDeck()->hero) return;
  // Two positions in different lists: after five other opponents a first copy gets 5, while the
  // same deck may be 0 in the editor.
  GameStaticData::customDeckCreationDeckIndex = copies->Offer(*currentDeck());
  copies->playedRecord = currentDeckIndex;
  MatchContext::playMode = PlayModes::Practice;
  Stage::LoadScene("Battle");
}

void MenuDeckCreation::Back() {
  GameStaticData::customDeckCreationDeckIndex = -1;
  Stage::LoadScene("CardsMenu");
}

}  // namespace sb
