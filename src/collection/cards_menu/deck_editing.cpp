/*
 * Opens, stores, renames, copies and deletes decks. MoveToEditDeck puts a copy of the current
 * deck, or a new one, in temporaryEditableDeck, so the profile is untouched while the player
 * edits. CheckFinishEdit is the way back: it refuses a deck that is short of cards, and otherwise
 * stores the copy in the profile and uploads it if needed. creatingNewDeck, changesMadeFlag and
 * renamedFlag carry what that step must know.
 */
#include <fmt/format.h>

#include <algorithm>

#include "cards/content/game_content.h"
#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_header.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/card_list_item_data.h"
#include "collection/deck_list/deck_info_manager.h"
#include "collection/deck_list/deck_list_manager.h"
#include "engine/engine.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_navigation.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// The later stamp wins when a deck on the device meets its twin on the back end.
void MarkAsEdited(CardDeck& deck) {
  deck.syncedToServer = false;
  deck.lastEditTime = Clock::LocalNow();
}

}  // namespace

// A caller that has set creatingNewDeck has already prepared the deck, which is kept. With no
// current deck PrepareNewDeck sets that flag, so the flag is tested again before current is
// dereferenced.
void CardsMenuManager::MoveToEditDeck() {
  const std::shared_ptr<CardDeck> current = playerData->currentPlayerDeck();
  if (!creatingNewDeck && !current) PrepareNewDeck(playerData->currentHero()->cardScript, 0);
  if (!creatingNewDeck) {
    temporaryEditableDeck = std::make_shared<CardDeck>(DisplayedDeckName(*current), *current,
                                                       current->deckIndexForHero);
    // The id is handed over separately, as the copy is still the same deck. ClickDuplicateDeck
    // leaves this out, since its copy is a deck of its own.
    temporaryEditableDeck->deckId = current->deckId;
  }
  renamedFlag = false;

  const CardDeck& deck = *temporaryEditableDeck;
  ShowView(targetCardMenu::edit);
  cardAlbum->DisplayDeckAlbum(deck.deckHero->cardArmy,
                              GetSecondArmy(deck, playerData->FindOwnedHero(deck.deckHero).get()));
  UpdateSelectedDeck(temporaryEditableDeck);
}

// A card of a second army in the deck settles the matter. Otherwise the warlord's chosen bonus
// counts, once unlocked: a bonus with levelUnlock 5 gives Neutral at level 4 and its own army at
// level 5.
CardArmy CardsMenuManager::GetSecondArmy(const CardDeck& deck, const OwnedHero* warlord) {
  for (const RawCardScript* card : deck.cardLibrary) {
    if (IsSecondArmyCard(*card, deck.deckHero->cardArmy)) return card->cardArmy;
  }
  if (!warlord) return CardArmy::Neutral;

  const auto& bonuses = warlord->cardScript->mercenaryBonus;
  // As an unsigned number a negative choice becomes huge, so the single comparison with the size
  // below catches it too.
  const auto chosen = static_cast<std::size_t>(warlord->chosenMercBonus);
  const int level = GameContent::Get().globalVars.GetHeroLevel(warlord->expPoints);
  if (chosen >= bonuses.size() || level < bonuses[chosen]->levelUnlock) return CardArmy::Neutral;
  return bonuses[chosen]->cardArmy;
}

// The deck is not in the profile yet; StoreEditedDeck puts it there when the edit is finished.
void CardsMenuManager::PrepareNewDeck(const RawCardScript* warlord, int deckIndex) {
  creatingNewDeck = true;
  temporaryEditableDeck =
      std::make_shared<CardDeck>(fmt::format("{} {}", warlord->GetLocalizedCardName(), deckIndex),
                                 warlord, CardDeck::Cards(), deckIndex);
}

void CardsMenuManager::CreateNewDeck(const RawCardScript* warlord, int deckIndex) {
  PrepareNewDeck(warlord, deckIndex);
  ClickEditDeck();
}

// Needs a current deck; UpdateDuplicateButton sets the button as pressed when there is none. The
// count serves as the next free index: a hero with decks 0, 1 and 2 gets 3.
void CardsMenuManager::ClickDuplicateDeck() {
  const CardDeck& original = *playerData->currentPlayerDeck();
  creatingNewDeck = true;
  temporaryEditableDeck = std::make_shared<CardDeck>(
      fmt::format("{} {}", DisplayedDeckName(original), Translate("MenuDeck/DeckName/Copy")),
      original, GetHeroDecksCount(original.deckHero));
  ClickEditDeck();
}

void CardsMenuManager::UpdateSelectedDeck(const std::shared_ptr<CardDeck>& deck,
                                          const RawCardScript* card) {
  cardListHolder->DisplayDeckInfo(deck, card);
  deckHeader->SetDeckData(*deck);
  cardAlbum->UpdateCardsInDeck(temporaryEditableDeck);
  // Removals pass no card and so leave changesMadeFlag alone. A full deck that has lost a card
  // needs another one before it can be stored, and that addition sets the flag.
  if (card) {
    deckHeader->ActivateDeckLight();
    changesMadeFlag = true;
  }
  UpdateDuplicateButton();
}

void CardsMenuManager::UpdateDuplicateButton() {
  const std::shared_ptr<CardDeck>& current = playerData->currentPlayerDeck();
  // The test for a missing deck has to stand before the count, which reads its hero.
  duplicateDeckButton->SetPressedState(editingDeckFlag || !current ||
                                       GetHeroDecksCount(current->deckHero) >=
                                           DeckListManager::maxDecks);
}

// The callback gets true at once when nothing is being edited, false when the deck is short, and
// true after storing. If deckSize were 30, a deck of 29 would open the popup and stay under edit.
void CardsMenuManager::CheckFinishEdit(std::function<void(bool)> callback) {
  if (!editingDeckFlag) return callback(true);
  if (temporaryEditableDeck->CardCount() < GameContent::Get().globalVars.deckSize) {
    completeDeckPopup->SetActive(true);
    popupOpenFlag = true;
    return callback(false);
  }

  StoreEditedDeck();
  // Worked out before creatingNewDeck is cleared. RecordEditForQuests reads that flag as well, so
  // the clearing waits until after it.
  const bool hasNewCards = changesMadeFlag || creatingNewDeck;
  if (hasNewCards) RecordEditForQuests();
  creatingNewDeck = false;
  if (!(hasNewCards || renamedFlag) || !playerData->IsLoggedIn()) return callback(true);
  // The view is left even if the upload fails, as the deck is already saved in the profile.
  // changesMadeFlag then stays set, so the next finished edit tries an upload again.
  UploadDeck(temporaryEditableDeck, [this, callback](bool ok) {
    if (ok) changesMadeFlag = false;
    callback(true);
  });
}

// The edited copy replaces the stored deck that compares equal to it and goes to the end of the
// list, which does no harm to the tiles, as DecksOf sorts by index. From here on the profile
// shares this very object; MoveToEditDeck makes a fresh copy before the next edit.
void CardsMenuManager::StoreEditedDeck() {
  MarkAsEdited(*temporaryEditableDeck);
  std::erase_if(playerData->customDecks,
                [this](const auto& stored) { return *stored == *temporaryEditableDeck; });
  playerData->customDecks.push_back(temporaryEditableDeck);
  playerData->SetCurrentPlayerDeck(temporaryEditableDeck);
  playerData->SavePlayerData();
}

void CardsMenuManager::RecordEditForQuests() {
  const bool editedBefore = std::exchange(playerData->deckEditedFlag, !creatingNewDeck);
  // Only the change from off to on is sent; a second edit finds the flag already set.
  if (playerData->deckEditedFlag && !editedBefore) playerData->UploadOnlineTipsStatus(false);
  playerData->SavePlayerData();
}

// While the overlay spins, OnFrame ignores the back key. The spinning ends before done runs, since
// done may go on to another view. An empty done is allowed.
void CardsMenuManager::UploadDeck(std::shared_ptr<CardDeck> deck, std::function<void(bool)> done) {
  Overlay()->StartSpinning();
  playerData->UploadUnsyncedDeck(std::move(deck),
                                 Guarded(this, [this, done](bool ok, const BackendError& error) {
                                   if (!ok)
                                     Log::Warning("The deck was not uploaded: {}", error.message);
                                   Overlay()->StopSpinning();
                                   if (done) done(ok);
                                 }));
}

void CardsMenuManager::RenameDeck(const std::shared_ptr<CardDeck>& deck, std::string name) {
  deck->deckName = std::move(name);
  deck->prebuiltDeckId.clear();  // Or the authored name would go on showing.
  // A deck under edit is stamped, saved and uploaded by CheckFinishEdit on leaving, so a flag is
  // enough here. Elsewhere the new name is saved and sent straight away.
  if (editingDeckFlag) {
    renamedFlag = true;
    return;
  }
  MarkAsEdited(*deck);
  playerData->SavePlayerData();
  deckListManager->DisplayDeckCollection();
  // Without the spinner, which would swallow the click that ended the typing.
  if (playerData->IsLoggedIn()) playerData->UploadUnsyncedDeck(deck, {});
}

void CardsMenuManager::ClickContinueEditing() {
  completeDeckPopup->SetActive(false);
  popupOpenFlag = false;
}

// Turning editingDeckFlag off first is what lets the repeated click through: CheckFinishEdit then
// answers true without storing anything. There may be no current deck to go back to if the player
// was making a first one.
void CardsMenuManager::ClickDiscardChanges() {
  editingDeckFlag = creatingNewDeck = false;
  if (const auto& current = playerData->currentPlayerDeck()) UpdateSelectedDeck(current);
  ClickContinueEditing();
  // LeaveFor recorded where the player was heading. The edit view is not reached through it, so
  // the default case is the main menu.
  switch (desiredMenu) {
    case targetCardMenu::collection: return ClickCollection();
    case targetCardMenu::deck: return ClickAllDecks();
    default: return ClickBack();
  }
}

// In the edit view this empties the copy and leaves the stored deck as it was. In the other views
// it deletes the current deck.
void CardsMenuManager::ClickDeleteDeck() {
  if (editingDeckFlag) {
    temporaryEditableDeck->cardLibrary.clear();
    return UpdateSelectedDeck(temporaryEditableDeck);
  }
  const std::shared_ptr<CardDeck> deck = playerData->currentPlayerDeck();
  // A hero keeps at least one deck: with two, one may go; with one, the popup opens instead.
  // OnDeckDeleted relies on this when it takes the first of the rest.
  if (!deck || GetHeroDecksCount(deck->deckHero) < 2) {
    Start(cantDeleteDeckPopup->OpenPopup(0.2f));
    return;
  }
  Overlay()->StartSpinning(true, false);
  playerData->DeleteDeck(deck, Guarded(this, [this, warlord = deck->deckHero](bool ok) {
                           Overlay()->StopSpinning();
                           if (ok) OnDeckDeleted(warlord);
                         }));
}

void CardsMenuManager::OnDeckDeleted(const RawCardScript* warlord) {
  const std::vector<std::shared_ptr<CardDeck>> remaining = DecksOf(warlord);
  // Closes the gap in the numbering: after deck 1 of 0, 1 and 2 is gone, deck 2 becomes 1.
  // ClickDuplicateDeck uses the count as the new index, here 2, which would otherwise be taken.
  for (int i = 0; i < std::ssize(remaining); ++i) remaining[i]->deckIndexForHero = i;
  playerData->SetCurrentPlayerDeck(remaining.at(0));
  UpdateSelectedDeck(remaining[0]);
  playerData->SavePlayerData();
  // Passes CheckFinishEdit directly, as no edit is open, and draws the tiles again.
  ClickAllDecks();
}

// Filters and sorts a copy of the list, so the order in the profile stays as it is. The decks
// themselves are shared, so the new indices set in OnDeckDeleted reach the profile. Decks with
// equal indices keep their stored order.
std::vector<std::shared_ptr<CardDeck>> CardsMenuManager::DecksOf(
    const RawCardScript* warlord) const {
  std::vector<std::shared_ptr<CardDeck>> decks = playerData->customDecks;
  std::erase_if(decks, [&](const auto& deck) { return deck->deckHero != warlord; });
  std::ranges::stable_sort(decks, {}, &CardDeck::deckIndexForHero);
  return decks;
}

}  // namespace sb
