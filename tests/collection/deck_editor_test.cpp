/*
 * Edits decks by dragging cards between the album and the deck list, and checks both the deck
 * under edit and the decks in the profile. Edited is the menu's working deck, whereas
 * currentPlayerDeck is the one that the profile keeps, and several tests depend on the two being
 * different. Faults on the server's answers show what happens when an upload or a deletion fails
 * or a download is malformed. Signing in again then tells what has really been kept.
 */
#include "collection/cards_menu_fixture.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/card_list_item_script.h"
#include "collection/deck_list/deck_info_manager.h"
#include "collection/deck_list/deck_list_manager.h"
#include "engine/ui/scroll_view.h"

#include "base/json.h"

namespace sb {
namespace {

using DeckEditor = CardsMenuTest;

// The back end keeps decks of at most 30 cards under a name of at most 200 bytes. A downloaded deck
// beyond either is not taken, and the device keeps its own.
TEST_F(DeckEditor, ADownloadedDeckThatNoAccountKeepsIsNotTaken) {
  const auto own = Profile().currentPlayerDeck();
  ASSERT_TRUE(own);
  // Copied before the new sign-ins, so the later comparison does not depend on the deck object of
  // this session.
  const std::string name = own->deckName;
  const CardDeck::Cards cards = own->cardLibrary;

  const auto spoil = [&](std::function<void(Json&)> edit) {
    // Runs later, when the answer arrives, so it holds its own copy of the edit. The decks travel
    // as a text of JSON inside the JSON answer and must be parsed and written back; answers
    // without decks pass unchanged.
    faults->Rewrite("GetCharacterData", [edit](Json& data) {
      if (!data.contains("Decks")) return;
      Json decks = ParseJson(data["Decks"].get<std::string>());
      for (auto& [id, deck] : decks.items()) edit(deck);
      data["Decks"] = JsonText(decks);
    });
  };
  const std::function<void(Json&)> claims[] = {
      [](Json& deck) {
        // One letter with 5'000 combining accents of two bytes each: 10'001 bytes, though it reads
        // as a single character. The limit is on bytes.
        std::string marks = "D";
        for (int i = 0; i < 5'000; ++i) marks += "\u0301";
        deck["Name"] = marks;
        // The latest time there is, so that the deck cannot be passed over merely for being older
        // than the device's.
        deck["LastEditTime"] = std::numeric_limits<std::int64_t>::max();
      },
      [](Json& deck) {
        // 31 different cards, one copy of each, are at least one more than a deck may hold,
        // whatever was in it before.
        for (const OwnedCard& card :
             Profile().ownedCardsCollection.ownedCards | std::views::take(31))
          deck["Cards"][card.cardScript->uniqueId] = 1;
        deck["LastEditTime"] = std::numeric_limits<std::int64_t>::max();
      },
  };
  for (const auto& claim : claims) {
    spoil(claim);
    SignInAgain();
    for (const auto& deck : Profile().customDecks) {
      EXPECT_LE(deck->deckName.size(), 200u);
      EXPECT_LE(std::ssize(deck->cardLibrary), 30);
    }
    ASSERT_TRUE(Profile().currentPlayerDeck());
    EXPECT_TRUE(Profile().currentPlayerDeck()->deckName == name) << "the downloaded name was taken";
  }
}

TEST_F(DeckEditor, AnUnfinishedDeckIsKeptUnderEditOrDroppedButNeverStored) {
  Open();
  // A copy, since the deck itself changes with the next drag.
  const CardDeck::Cards before = Edited().cardLibrary;
  DragOut(before.front());
  EXPECT_TRUE(game->Shows("29/30"));

  game->PressKey(Key::Back);
  EXPECT_TRUE(game->IsOn("CompleteDeckPopup"));
  // Back first closes only the popup and leaves the editor with its 29 cards; the next Back asks
  // again.
  game->PressKey(Key::Back);
  EXPECT_FALSE(game->IsOn("CompleteDeckPopup"));
  EXPECT_EQ(Edited().CardCount(), 29);
  game->PressKey(Key::Back);
  game->Tap("CompleteDeckPopup/Continue");
  EXPECT_FALSE(game->IsOn("CompleteDeckPopup"));
  EXPECT_EQ(Edited().CardCount(), 29);

  game->Tap("AllDecks");
  // Discarding gives up the working deck, so the tile shows the 30 cards that the profile had all
  // along.
  game->Tap("Discard");
  EXPECT_TRUE(game->IsOn("DeckTiles"));
  EXPECT_TRUE(game->Shows("30/30"));
  EXPECT_EQ(Profile().currentPlayerDeck()->cardLibrary, before);
}

TEST_F(DeckEditor, OnlyOwnedCopiesDroppedOnTheListGoIn) {
  Open();
  const RawCardScript* card = Edited().cardLibrary.front();
  // Makes room and frees one copy, so that a refused drop below can only be due to where it lands.
  DragOut(card);
  // Just beyond the left, lower and upper edges of the list. With the accepted drop at (5.15,
  // 3.95), they place the left edge between 5.05 and 5.15 and the upper one between 3.95 and 4.05.
  for (const Vec2 outside : {Vec2(5.05f, 0), Vec2(7, -4.05f), Vec2(7, 4.05f)}) {
    DragIn(card, outside);
    EXPECT_EQ(Edited().CardCount(), 29);
    EXPECT_FALSE(game->IsOn("Dragged/Card"));
  }
  DragIn(card, {5.15f, 3.95f});
  EXPECT_EQ(Edited().CardCount(), 30);

  // With every owned copy in the deck, the card in the album must not even start to be dragged.
  // Without this equality the last check would mean nothing.
  ASSERT_EQ(Edited().CardCopiesInDeck(card), Owned(card));
  game->Press(SlotOf(card));
  game->MoveTo(kOnTheList);
  EXPECT_FALSE(game->IsOn("Dragged/Card"));
  game->Release();
}

TEST_F(DeckEditor, AFingerScrollsTheListHoldsARowToSeeItAndPutsARowBack) {
  game->usesFinger = true;
  Open();
  CardListHolder& list = *Menu().cardListHolder;
  game->Press(list.itemList[2]);
  game->Run(0.5);
  EXPECT_TRUE(game->IsOn("CardPreview/Card"));
  // Moves sideways at the height of the finger, which turns the hold into a drag of the row and
  // not into scrolling.
  game->MoveTo(kOnTheBook + Vec2(0, Input::PointerPosition().y));
  EXPECT_FALSE(game->IsOn("CardPreview/Card"));
  EXPECT_TRUE(game->IsOn("Dragged/Row"));
  game->PressKey(Key::Back);
  game->MoveTo(kOnTheList);
  game->Release();
  game->Run(1);

  // Mostly upwards within the list, so the finger scrolls. The count of 30 afterwards covers this
  // gesture and the abandoned drag before it: neither may take a card out.
  game->Drag(list.itemList[6], Vec2(7, 2.5f), 0.5);
  game->Run(1);
  EXPECT_GT(list.scroller->Offset(), 1);
  EXPECT_FALSE(game->IsOn("CardPreview/Card"));
  EXPECT_EQ(Edited().CardCount(), 30);

  EXPECT_TRUE(list.RemoveListItem(list.itemList[0]));
  EXPECT_EQ(Edited().CardCount(), 29);
}

TEST_F(DeckEditor, OnlyAChangedDeckIsUploadedAndAFailedUploadLosesNothing) {
  const RawCardScript* card = Missing(1).at(0);
  Give(card, 1);
  SignInAgain();
  Open();
  // Earlier steps may have uploaded already, so only a rise above this count matters.
  const int uploads = Calls("updateDecks");
  game->Tap("AllDecks");
  game->Tap("EditDeck");
  EXPECT_EQ(Calls("updateDecks"), uploads);

  // The deck is full, so one card has to leave before the new one fits.
  DragOut(Edited().cardLibrary.front());
  DragIn(card);
  // Set just before leaving the menu, which is when the changed deck is sent.
  faults->Next("updateDecks", Fault::LoseRequest);
  game->Tap("Header/Back");
  WaitForMainMenu(*game);
  EXPECT_TRUE(Profile().deckEditedFlag);
  // The server never received the change, so the new card can only come from the device. The
  // sign-in must not overwrite it with the server's older deck.
  SignInAgain();
  EXPECT_EQ(Profile().currentPlayerDeck()->CardCopiesInDeck(card), 1);
}

TEST_F(DeckEditor, DecksAreCopiedUpToTheLimitAndDeletedDownToOne) {
  Open();
  game->Tap("AllDecks");
  // Starts at 1 for the deck that the account already has. Duplicate opens the copy in the editor,
  // so each round returns to the tiles.
  for (int decks = 1; decks < DeckListManager::maxDecks; ++decks) {
    game->Tap("Duplicate");
    game->Tap("AllDecks");
    game->WaitFor("DeckTiles");
  }
  EXPECT_FALSE(game->Shows("New deck"));
  // At the limit the tap must do nothing, and so must not open an editor.
  game->Tap("Duplicate");
  EXPECT_FALSE(Menu().editingDeckFlag);

  faults->Next("deleteDeck", Fault::Fail);
  // One attempt more than maxDecks: the first fails, maxDecks - 1 succeed, and the last must leave
  // the only remaining deck alone.
  for (int attempt = 0; attempt <= DeckListManager::maxDecks; ++attempt) {
    game->Tap("Deck0");
    game->Tap("Details");
    game->Tap("Delete");
    game->Run(0.5);
    if (attempt == 0) game->Tap("Details");
  }
  SignInAgain();
  ASSERT_EQ(Profile().customDecks.size(), 1u);
  EXPECT_EQ(Profile().currentPlayerDeck(), Profile().customDecks[0]);
}

TEST_F(DeckEditor, ASecondArmyCostsMoreInTheListButNotOnTheCurve) {
  const auto& all = Profile().ownedCardsCollection.ownedCards;
  const auto find = [&](CardArmy army, int cost) {
    return std::ranges::find_if(all,
                                [&](const OwnedCard& entry) {
                                  return entry.cardScript->cardArmy == army &&
                                         entry.cardScript->manaCost == cost;
                                })
        ->cardScript;
  };
  const RawCardScript* orc = find(CardArmy::Orcs, 4);
  const RawCardScript* neutral = find(CardArmy::Neutral, 5);
  // Set before the menu opens, so that the editor starts with this deck.
  Profile().currentPlayerDeck()->cardLibrary = {orc, neutral, orc};
  Open();

  EXPECT_THAT(Album().availableArmies,
              testing::ElementsAre(CardArmy::Knight, CardArmy::Orcs, CardArmy::Neutral));
  const auto& rows = Menu().cardListHolder->itemList;
  ASSERT_EQ(rows.size(), 2u);
  // The orcs, as the second army, cost 2 more in the list: 4 + 2 = 6, which puts them after the
  // neutral card of 5. By their printed cost they would come first. The two copies share one row.
  EXPECT_EQ(rows[0]->rawCard, neutral);
  EXPECT_EQ(rows[1]->manaCostText->GetText(), "6");
  game->Tap("Details");
  // The curve counts both orcs at their printed cost of 4.
  EXPECT_EQ(TextOf("Curve/Cost4/Count"), "2");

  game->Tap("Delete");
  EXPECT_TRUE(game->Shows("0/30"));
}

TEST_F(DeckEditor, TheFirstVisitWaitsForTheMascot) {
  Profile().deckTipSeenFlag = false;
  Open();
  game->WaitForText("This is your album");
  // While the mascot speaks the menu takes no taps; once the last tip has set the flag, cards can
  // be dragged again.
  EXPECT_FALSE(game->CanTap("AllDecks"));
  game->WaitUntil(
      "the last tip", [] { return Profile().deckTipSeenFlag; }, 60);
  DragOut(Edited().cardLibrary.front());
  EXPECT_EQ(Edited().CardCount(), 29);
}

TEST_F(DeckEditor, ALongAbsenceStartsTheGameOver) {
  Open();
  // Four minutes away leave the menu as it was; the five minutes that follow lead back to the main
  // menu.
  game->Minimise(std::chrono::minutes(4));
  game->Run(1);
  EXPECT_EQ(Stage::SceneName(), "CardsMenu");
  game->Minimise(std::chrono::minutes(5));
  WaitForMainMenu(*game);
}

}  // namespace
}  // namespace sb
