// Crafting, building a deck, playing it and selling spares, and finding it all again elsewhere.
#include "battle/battle_manager.h"
#include "collection/cards_menu_fixture.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "support/reach.h"

namespace sb {
namespace {

class Collection : public CardsMenuTest {
 protected:
  // What must be the same wherever the account is played.
  static std::vector<std::string> Possessions() {
    // Plain lines of text, so that a failed comparison names what differs. A card held twice by a
    // deck gives two equal lines, so copies count as well.
    std::vector<std::string> all{fmt::format("gold {}", Profile().playerGold),
                                 "playing " + Profile().currentPlayerDeck()->deckName};
    for (const OwnedCard& card : Profile().ownedCardsCollection.ownedCards) {
      all.push_back(fmt::format("{} x{}", card.cardScript->uniqueId, card.numberOfCopies));
    }
    for (const auto& deck : Profile().customDecks) {
      for (const RawCardScript* card : deck->cardLibrary) {
        all.push_back(fmt::format("{} holds {}", deck->deckName, card->uniqueId));
      }
    }
    // The order of cards and decks may change between sign-ins and does not matter here.
    std::ranges::sort(all);
    return all;
  }

  // The card must not be owned yet: it is found through the view of all cards, and the wait is for
  // exactly one copy. The second tap on ShowAll restores the view.
  void Craft(const RawCardScript* card) {
    game->Tap("ShowAll");
    game->Tap(SlotOf(card));
    game->Tap("Detail/Buy");
    game->WaitForText("Owned: 1");
    game->Tap("Detail/Close");
    game->Tap("ShowAll");
  }

  // From the main menu and back to it. The computer makes the player's moves too.
  void PractiseWith(const CardDeck::Cards& expected) {
    // Static, so it has to be switched off again once the result is in.
    MatchContext::AIBattle = true;
    game->Tap("Practice");
    game->WaitForScene("Battle");
    game->Tap("NextEnemy");  // A registered player is offered other players first.
    game->Tap("SelectEnemy");
    BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
    game->WaitUntil(
        "the match", [&] { return battle.duringBattleFlag; }, 180);
    // Checked as soon as the match runs; the order of the cards is left open.
    EXPECT_THAT(battle.GetRawBattleData(true).cardLibrary,
                testing::UnorderedElementsAreArray(expected));
    game->WaitUntil(
        "the result", [&] { return battle.GetUIState() == UIstateOptions::postBattle; }, 3600);
    MatchContext::AIBattle = false;
    game->Run(10);
    game->Tap(Vec2(4, -4));
    game->WaitForScene("GameMenu");
  }

  void MoveToSecondDevice() {
    // Registering comes first, because the new device knows nothing of the player and needs a name
    // to sign in with.
    RegisterPlayer(*game, "Alda");
    StartOnNewDevice();
    SignInByForm(*game, "Alda");
  }
};

// The same deck is followed through the editor, the sale of spares, a new sign-in, a second device
// and a battle.
TEST_F(Collection, ACraftedCardAndADraggedDeckFollowThePlayerEverywhereAndIntoBattle) {
  const RawCardScript* crafted = Missing(2).at(0);
  const RawCardScript* plentiful = Missing(1).at(0);
  const CardDeck::Cards starter = Profile().currentPlayerDeck()->cardLibrary;
  Give(plentiful, 5);
  Account().Gold().Earn(100);
  // Copies and gold were given to the account behind the client's back, so the profile is fetched
  // again before it is read.
  SignInAgain();
  const int gold = Profile().playerGold;
  Open();

  Craft(crafted);
  // The crafted card costs 100, just what was earned above.
  EXPECT_EQ(Profile().playerGold, gold - 100);

  game->Tap("AllDecks");
  game->Tap(Label("New deck"));
  EXPECT_TRUE(game->Shows("Drag cards here"));
  DragIn(crafted);
  // One crafted card and two copies make 3; the last of the three drags has no effect.
  for (int copy = 0; copy < 3; ++copy) DragIn(plentiful);
  EXPECT_TRUE(game->Shows("3/30")) << "a third copy is refused";
  // The deck holds 3 cards, so 27 of these fit and the 28th is refused.
  for (int i = 0; i < 28; ++i) DragIn(starter[i]);
  EXPECT_TRUE(game->Shows("30/30")) << "a 31st card is refused";
  EXPECT_EQ(Edited().CardCopiesInDeck(plentiful), 2);
  // A letter outside ASCII and something that looks like markup must both come back unchanged.
  Rename("Ñu <b>herd");

  game->Tap("Header/Collection");
  game->Tap("SellSpares");
  // Five copies are owned and a deck takes two, which leaves 3 to spare.
  EXPECT_EQ(TextOf("Rarity1/Count"), "3");
  game->Tap("SellAll");
  game->WaitUntil("the sale", [&] { return Owned(plentiful) == 2; });
  // The three spares bring 5 gold each.
  EXPECT_EQ(Profile().playerGold, gold - 100 + 15);
  game->Tap("SparePopup/Close");
  game->Tap("Header/Back");
  WaitForMainMenu(*game);

  EXPECT_EQ(Profile().currentPlayerDeck()->deckName, "Ñu <b>herd");
  EXPECT_EQ(Profile().customDecks.size(), 2u);
  // Taken before the new sign-in, so it records what this device believes, to be compared with
  // what the account kept.
  const std::vector<std::string> possessions = Possessions();
  SignInAgain();
  EXPECT_EQ(Possessions(), possessions);
  MoveToSecondDevice();
  EXPECT_EQ(Possessions(), possessions);

  Open();
  EXPECT_EQ(TextOf("DeckHeader/Name"), "Ñu <b>herd");
  game->Tap("Header/Back");
  WaitForMainMenu(*game);

  CardDeck::Cards dragged{crafted, plentiful, plentiful};
  // Matches the drags above: 3 cards and the first 27 of the starter deck, without the refused
  // one.
  dragged.insert(dragged.end(), starter.begin(), starter.begin() + 27);
  PractiseWith(dragged);
}

TEST_F(Collection, ADeckIsDeletedOnlyWhileItsWarlordKeepsAnother) {
  const CardDeck::Cards starter = Profile().currentPlayerDeck()->cardLibrary;
  const std::string first = Profile().currentPlayerDeck()->deckName;
  Open();
  game->Tap("AllDecks");
  game->Tap("Details");
  game->Tap("Delete");  // Greyed, since it is the warlord's only deck.
  game->Run(0.5);
  EXPECT_EQ(TextOf("DeckHeader/Name"), first);

  game->Tap(Label("New deck"));
  // The second deck gets the same cards as the first, so that the two differ by name.
  for (const RawCardScript* card : starter) DragIn(card);
  Rename("Spare");
  game->Tap("Header/Back");
  WaitForMainMenu(*game);
  ASSERT_EQ(Profile().customDecks.size(), 2u);

  Open();
  // The deck edited last is the current one, so it is the one that gets deleted here.
  EXPECT_EQ(TextOf("DeckHeader/Name"), "Spare");
  game->Tap("AllDecks");
  game->Tap("Details");
  game->Tap("Delete");
  game->WaitFor("DeckTiles");
  game->Run(0.5);
  // The remaining deck takes its place as the current one.
  EXPECT_EQ(TextOf("DeckHeader/Name"), first);
  EXPECT_FALSE(game->Shows("Spare"));
  game->Tap("Header/Back");
  WaitForMainMenu(*game);

  SignInAgain();
  EXPECT_EQ(Profile().customDecks.size(), 1u);
  // Looks at the text stored in the account itself, not at what the client made of it.
  EXPECT_THAT(*Account().Characters().at(0).data.Text("Decks"),
              testing::Not(testing::HasSubstr("Spare")));
}

TEST_F(Collection, ATradeWhoseRequestOrAnswerWasLostIsMadeOnce) {
  // One trade to be made twice by the player, with the fault that hits its first attempt.
  struct Trade {
    const RawCardScript* card;
    int copies;
    const char* button;
    const char* function;
    Fault fault;
  };
  // Sales start from 3 copies and purchases from 1, so each card ends at 2 if its trade is made
  // once. Made twice, it would end at 1 or 3. Four different cards keep the results apart.
  const Trade trades[] = {{Missing(1).at(0), 3, "Detail/Sell", "sellCard", Fault::LoseAnswer},
                          {Missing(1).at(1), 1, "Detail/Buy", "buyCard", Fault::LoseAnswer},
                          {Missing(1).at(2), 3, "Detail/Sell", "sellCard", Fault::LoseRequest},
                          {Missing(1).at(3), 1, "Detail/Buy", "buyCard", Fault::LoseRequest}};
  for (const Trade& trade : trades) Give(trade.card, trade.copies);
  Account().Gold().Earn(100);
  SignInAgain();
  const int gold = Profile().playerGold;
  Open();

  // The player tries again after the failure: the back end refuses a trade that it has made, and
  // its refusal has no message.
  for (const Trade& trade : trades) {
    SCOPED_TRACE(fmt::format("{} {}", trade.function, static_cast<int>(trade.fault)));
    const int calls = Calls(trade.function);
    game->Tap(SlotOf(trade.card));
    game->Run(0.5);
    // The fault hits the next call alone, so the second attempt gets through.
    faults->Next(trade.function, trade.fault);
    for (int attempt = 0; attempt < 2; ++attempt) {
      game->Tap(trade.button);
      game->WaitUntil(
          "the answer", [] { return !BlockingOverlay::singletonOverlay->isSpinning; }, 60);
      game->Run(0.5);
      const bool refused = game->IsOn("MessagePopup");
      // The first attempt fails with a message for either fault. The second is silent: after a
      // lost request it makes the trade, after a lost answer it is refused without a message.
      EXPECT_EQ(refused, attempt == 0);
      if (refused) game->PressKey(Key::Back);
      game->Run(0.5);
    }
    // Both attempts are counted, including the one that was lost.
    EXPECT_EQ(Calls(trade.function) - calls, 2);
    game->Tap("Detail/Close");
  }

  SignInAgain();
  for (const Trade& trade : trades) EXPECT_EQ(Owned(trade.card), 2) << trade.function;
  // Two sales at 5 and two purchases at 20: 2 * (5 - 20) = -30.
  EXPECT_EQ(Profile().playerGold, gold + 2 * (5 - 20));
}

TEST_F(Collection, ARenameAloneReachesTheAccountFromEitherView) {
  Open();
  Rename("Edited");
  game->Tap("AllDecks");
  game->WaitFor("DeckTiles");
  // The flag stands for changed cards, so the new name has to reach the account without its help.
  EXPECT_FALSE(Profile().deckEditedFlag) << "no card was changed";
  SignInAgain();
  EXPECT_EQ(Profile().currentPlayerDeck()->deckName, "Edited");
  EXPECT_THAT(*Account().Characters().at(0).data.Text("Decks"), testing::HasSubstr("Edited"));

  Open();
  game->Tap("AllDecks");
  // The same from the list of decks, where the tile must show the new name as well.
  Rename("Listed");
  EXPECT_EQ(TextOf("Deck0/Name"), "Listed");
  game->Tap("Details");
  // A blank name is not accepted, so the second device still finds the one before it.
  Rename("  ");
  MoveToSecondDevice();
  EXPECT_EQ(Profile().currentPlayerDeck()->deckName, "Listed");
}

}  // namespace
}  // namespace sb
