/*
 * Plays through the album by taps and compares what its pages show with the profile on the device.
 * Most tests put cards or gold into the account on the test server, sign in again so that the
 * profile receives them, and then open the collection. Sales and purchases go through the server,
 * whose answers can be made to fail or to claim absurd amounts; the tests then check copies and
 * gold in the profile. Missing reads the profile afresh at each call, so its first entries change
 * once a card is owned.
 */
#include <set>

#include "collection/album/display_card.h"
#include "collection/cards_menu_fixture.h"
#include "engine/draw/sprite.h"
#include "engine/localization.h"
#include "menu/scene/blocking_overlay.h"
#include "support/log_capture.h"

namespace sb {
namespace {

using testing::Each;
using testing::Truly;

class AlbumTest : public CardsMenuTest {
 protected:
  void OpenCollection() {
    Open();
    game->Tap("Header/Collection");
  }

  // Every card on every page, from the page that is open.
  std::vector<const RawCardScript*> Leaf() {
    // Leafs forward only and leaves the album on its last page. Slots that are switched off are
    // passed over, so a page that is not full adds just the cards it shows.
    std::vector<const RawCardScript*> cards;
    while (true) {
      for (const AlbumCard* slot : Album().cardSlots) {
        if (slot->IsActive()) cards.push_back(slot->rawCardData);
      }
      if (!game->IsOn("Album/NextPage")) return cards;
      game->Tap("Album/NextPage");
    }
  }

  // Returns at once if nothing is spinning, so call it after the tap that starts the trade.
  void WaitForTrade() {
    game->WaitUntil("the trade", [] { return !BlockingOverlay::singletonOverlay->isSpinning; });
  }
};

TEST_F(AlbumTest, ThePagesHoldEveryOpenCardOnceAndTheTabsTurnToAnArmy) {
  OpenCollection();
  game->Tap(Label("Orcs"));
  EXPECT_EQ(Album().currentArmyDisp, CardArmy::Neutral) << "no orc is owned";

  game->Tap("ShowAll");
  const std::vector<const RawCardScript*> cards = Leaf();
  // No card appears twice, and the count equals that of the active entries; together these show
  // that none is left out.
  EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size());
  EXPECT_EQ(std::ssize(cards),
            std::ranges::count_if(Profile().ownedCardsCollection.ownedCards, &OwnedCard::active));

  // Leaf has left the album on its last page, so the tab really has to turn back or forth to the
  // first page of orcs. The page before it must belong to the vampires.
  game->Tap(Label("Orcs"));
  EXPECT_EQ(Album().cardSlots[0]->rawCardData->cardArmy, CardArmy::Orcs);
  game->Tap("Album/PreviousPage");
  EXPECT_EQ(Album().cardSlots[0]->rawCardData->cardArmy, CardArmy::Vampires);
}

TEST_F(AlbumTest, FiltersNarrowTheAlbumUntilTheyAreCleared) {
  OpenCollection();
  game->Tap("ShowAll");
  // Counted after ShowAll, so the comparisons below also show that clearing the filters leaves
  // that switch on.
  const std::size_t all = Album().cardsToBrowse.size();
  // Each is satisfied by an empty list, hence the separate check that something is left.
  const auto expectOnly = [&](auto passes) {
    EXPECT_FALSE(Album().cardsToBrowse.empty());
    EXPECT_THAT(Album().cardsToBrowse,
                Each(Truly([&](const OwnedCard& entry) { return passes(*entry.cardScript); })));
  };

  game->Tap("ManaPicker/Cost7");
  // The last crystal stands for seven or more: a card that costs 9 passes, one that costs 6 does
  // not. A second tap on it lifts the filter.
  expectOnly([](const RawCardScript& card) { return card.manaCost >= 7; });
  game->Tap("ManaPicker/Cost7");
  EXPECT_EQ(Album().cardsToBrowse.size(), all);

  game->Tap("Album/Filters");
  game->Tap("Keywords/Flying");
  game->Tap("Keywords/Haste");
  // A card that flies but has no haste must not remain, so the second keyword may not simply add
  // its cards to those of the first.
  expectOnly([](const RawCardScript& card) { return card.haste() || card.showHaste; });
  // With both default and expansion cards switched off no card is left, and the page number falls
  // to 0.
  game->Tap("DefaultCards");
  game->Tap("ExpansionCards");
  EXPECT_EQ(TextOf("Album/PageNumber"), "0");
  game->Tap("Switches/Clear");
  game->PressKey(Key::Back);
  EXPECT_EQ(Album().cardsToBrowse.size(), all);
  EXPECT_FALSE(Menu().popupOpenFlag);
}

TEST_F(AlbumTest, LookingAtANewCardClearsItsMark) {
  const RawCardScript* card = Missing(1).at(0);
  // Goes straight into the profile, without the server, so no new sign-in is needed.
  Profile().ownedCardsCollection.AddCard(card, true);
  OpenCollection();
  game->Tap("Album/Filters");
  // Hides the cards already looked at; the new one must still be there.
  game->Tap("SeenCards");
  game->Tap("FilterPopup/Close");
  EXPECT_THAT(Leaf(), testing::Contains(card));

  game->Tap(SlotOf(card));
  game->WaitFor("Detail");
  EXPECT_FALSE(SlotOf(card)->newText->IsActive());
  // SlotOf has just found the card although it now counts as seen, so the filter must run again
  // before the card can disappear.
  Album().UpdateCardsToBrowse();
  EXPECT_THAT(Leaf(), testing::Not(testing::Contains(card)));
}

TEST_F(AlbumTest, CopiesAreCraftedUpToTwoAndSoldDownToTwo) {
  const RawCardScript* wanted = Missing(1).at(0);
  const RawCardScript* spare = Missing(1).at(1);
  Give(spare, 3);
  Account().Gold().Earn(100);
  SignInAgain();
  // Read after the sign-in, when the 100 gold earned on the server is included.
  const int gold = Profile().playerGold;
  OpenCollection();
  game->Tap("ShowAll");
  const auto trade = [&](const RawCardScript* card, const char* button) {
    game->Tap(SlotOf(card));
    // More taps than the trade allows: from 3 copies one is sold, from 0 two are bought, and the
    // remaining taps must change nothing.
    for (int i = 0; i < 3; ++i) game->Tap(button);
    WaitForTrade();
    EXPECT_EQ(Owned(card), 2);
    game->PressKey(Key::Back);
  };
  trade(spare, "Detail/Sell");
  trade(wanted, "Detail/Buy");

  // Both cards of the trades are owned by now, so this is a third card, with no copies.
  game->Tap(SlotOf(Missing(1).at(0)));
  game->Run(3);
  EXPECT_EQ(TextOf("Detail/Owned"), "Owned: 0") << "nothing of the last purchase is drawn here";
  // One copy sold brings 5, and two bought at 20 each cost 40.
  EXPECT_TRUE(game->Shows(std::to_string(gold + 5 - 40)));
}

TEST_F(AlbumTest, AnUnownedCardIsDimmedPartByPartAndAnOwnedOneIsNot) {
  const RawCardScript* unowned = Missing(1).at(0);
  const RawCardScript* owned = Missing(1).at(1);
  Give(owned, 1);
  SignInAgain();
  OpenCollection();
  game->Tap("ShowAll");
  const DisplayCard& detail = *Menu().bigCardDisplay;
  // A part's expected tint is its own colour with each channel multiplied by the light.
  const auto expectLight = [](const Sprite* part, Color colour, float light) {
    const Color expected = colour * Color{light, light, light};
    EXPECT_EQ(part->Tint(), expected) << part->name;
  };
  // Unowned cards are drawn at unownedAlpha, with the attack and health frames at half of that;
  // owned ones at full light. The same display shows both in turn, so the owned card, coming
  // second, also proves that the dimming is undone.
  for (const auto& [card, light, grey] :
       {std::tuple{unowned, detail.unownedAlpha, detail.unownedAlpha * 0.5f},
        {owned, 1.0f, 1.0f}}) {
    SCOPED_TRACE(card->uniqueId);
    ASSERT_TRUE(card->cardArmy == CardArmy::Knight || card->cardArmy == CardArmy::Neutral);
    const Color frame = GameContent::Get().cardSprites.GetCardColor(card->cardArmy);
    game->Tap(SlotOf(card));
    game->WaitFor("Detail");
    for (const Sprite* part : {detail.cardImage, detail.cardFrameOver, detail.racePlaque})
      expectLight(part, kWhite, light);
    // Unlike the white parts above, the frame carries the colour of the card's army, which must
    // survive the dimming.
    expectLight(detail.cardFrame, frame, light);
    expectLight(detail.attackFrame, kWhite, grey);
    expectLight(detail.healthFrame, kWhite, grey);
    game->PressKey(Key::Back);
  }
}

TEST_F(AlbumTest, AFailedBatchOfSparesIsExplainedAndKeepsWhatWasSold) {
  const RawCardScript* first = Missing(1).at(0);
  const RawCardScript* second = Missing(2).at(0);
  // Two copies of each card are kept, so 5 and 9 are spare. At 5 gold for the first rarity and 20
  // for the second that makes 25 + 180 = 205.
  Give(first, 2 + 5);
  Give(second, 2 + 9);
  SignInAgain();
  OpenCollection();
  game->Tap("SellSpares");
  EXPECT_EQ(Menu().sellSpareGoldText->GetText(), "205");

  game->Tap("SellAll");
  // The fault is set only after the first request has gone out, so that batch succeeds and the
  // second one fails.
  game->WaitUntil("the first batch", [&] { return Calls("sellCard") == 1; });
  faults->Next("sellCard", Fault::Fail);
  game->WaitFor("MessagePopup");
  EXPECT_TRUE(game->Shows(Translate("BackendErrors/ServiceUnavailable")));
  const int gold = Profile().playerGold;

  // With the server down, the restarted game can only show what the device itself had stored of
  // the sale.
  faults->serverDown = true;
  game->Kill();
  game->Start();
  game->WaitForScene("GameMenu");
  // The batch that went through took 6 of the 18 copies.
  EXPECT_EQ(Owned(first) + Owned(second), 18 - 6);
  EXPECT_EQ(Profile().playerGold, gold);

  faults->serverDown = false;
  SignInAgain();
  OpenCollection();
  game->Tap("SellSpares");
  game->Tap("SellAll");
  WaitForTrade();
  // The second sale takes the other 8 spares, leaving two copies of each card.
  EXPECT_EQ(Owned(first) + Owned(second), 4);
  EXPECT_EQ(Menu().sellSpareGoldText->GetText(), "0");
}

// No account holds more than a million copies of a card, so an inventory that claims more, in one
// stack or in several, is refused whole, and the device keeps the copies that it knew.
TEST_F(AlbumTest, AMillionCopiesArriveAndAnInventoryThatClaimsMoreIsRefused) {
  const RawCardScript* card = Missing(1).at(0);
  Give(card, 1'000'000);
  SignInAgain();
  ASSERT_EQ(Owned(card), 1'000'000);

  // Returns a reference into the answer, so that the claims change the answer itself and not a
  // copy.
  const auto stackOf = [card](Json& info) -> Json& {
    for (Json& item : info["inventory"]["items"]) {
      if (item["ItemId"] == card->uniqueId) return item;
    }
    throw std::runtime_error("The inventory has no stack of " + card->uniqueId);
  };
  const std::function<void(Json&)> claims[] = {
      [&](Json& info) {
        // A copy on purpose: the first stack keeps its million, and the new one adds a single
        // copy, 1'000'001 in all. Neither stack is too large alone, so the sum has to be checked.
        Json second = stackOf(info);
        second["ItemInstanceId"] = "another stack";
        second["RemainingUses"] = 1;
        info["inventory"]["items"].push_back(second);
      },
      [&](Json& info) { stackOf(info)["RemainingUses"] = -1; },
      [&](Json& info) { stackOf(info)["RemainingUses"] = 2147483647; },
  };
  for (const auto& claim : claims) {
    // A new capture for each claim, so that the message of an earlier refusal cannot count for a
    // later one.
    LogCapture log(LogLevel::Info);
    faults->Rewrite("GetCombinedInfo", claim);
    SignInAgain();
    EXPECT_EQ(Owned(card), 1'000'000);
    EXPECT_FALSE(Profile().hasDownloadUserData);
    EXPECT_TRUE(log.Has("wrong shape"));
  }
  // Without a rewritten answer the same account is accepted again, so a refusal leaves nothing
  // behind that blocks the next download.
  SignInAgain();
  EXPECT_TRUE(Profile().hasDownloadUserData);
}

// An account holds at most a billion gold. A sale that claims to pay more, or less than nothing, is
// refused and changes nothing; payments that would take the purse beyond a billion leave it full.
TEST_F(AlbumTest, ASaleThatPaysMoreThanAPurseHoldsIsRefusedAndAFullPurseStaysFull) {
  const RawCardScript* spare = Missing(1).at(0);
  Give(spare, 6);
  Account().Gold().Earn(1'000'000'000);
  SignInAgain();
  ASSERT_EQ(Profile().playerGold, 1'000'000'000);
  OpenCollection();
  game->Tap("ShowAll");
  game->Tap(SlotOf(spare));

  // Sells one copy while the server's answer is rewritten to pay the given sum. A message may or
  // may not appear, and is closed if it does, so that the next sale can reach its button.
  const auto sell = [&](int paid) {
    faults->Rewrite("sellCard", [paid](Json& data) { data["functionResult"]["Gold"] = paid; });
    game->Tap("Detail/Sell");
    WaitForTrade();
    game->Run(1);
    if (game->IsOn("MessagePopup/Ok")) game->Tap("MessagePopup/Ok");
    game->Run(0.5);
  };
  // The largest and the smallest int. The smallest is written as a subtraction because 2147483648
  // does not fit an int.
  for (const int paid : {2147483647, -2147483647 - 1}) {
    sell(paid);
    EXPECT_EQ(Profile().playerGold, 1'000'000'000) << paid;
    EXPECT_EQ(Owned(spare), 6) << paid;
  }
  // Each payment is allowed by itself, so the copies do go, from 6 to 3, while the purse stays at
  // its limit.
  for (int i = 0; i < 3; ++i) sell(1'000'000'000);
  EXPECT_EQ(Profile().playerGold, 1'000'000'000);
  EXPECT_EQ(Owned(spare), 3);
}

// Six legendary cards of a million copies each: their spares are worth more gold than an int holds.
TEST_F(AlbumTest, TheSparesOfSixMillionCopiesAreCountedAndPricedInFull) {
  const std::vector<const RawCardScript*> legends = Missing(4);
  ASSERT_GE(legends.size(), 6u);
  for (int i = 0; i < 6; ++i) Give(legends[i], 1'000'000);
  SignInAgain();
  OpenCollection();
  game->Tap("SellSpares");
  // Each card has 999'998 spares, 5'999'988 together; at 400 gold each that is 2'399'995'200, past
  // the 2'147'483'647 that an int can hold.
  EXPECT_EQ(Menu().sellSpareGoldText->GetText(), "2399995200");
  // The texts are indexed from zero, so rarity 4 is at index 3.
  EXPECT_EQ(Menu().spareRarityTexts[3]->GetText(), "5999988");
}

}  // namespace
}  // namespace sb
