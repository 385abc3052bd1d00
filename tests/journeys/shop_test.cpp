// Buying and opening things in the shop, over a network that does not always play along.
#include <gmock/gmock.h>

#include "base/files.h"
#include "cards/decks/cards_collection.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "collection/album/card_album_manager.h"
#include "collection/reveal/new_card_bought.h"
#include "collection/reveal/new_cards_manager.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/shop/counter/shop_counter_manager.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"
#include "protocol/records/pack_box.h"
#include "server/functions/calendar.h"
#include "support/game_rig.h"
#include "support/log_capture.h"
#include "support/main_menu.h"
#include "support/reach.h"
#include "support/test_server.h"

namespace sb {
namespace {

// Looked up at each call, because StartOnNewDevice replaces the whole game in the middle of a
// test.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// What must be the same wherever the account is played.
struct Wealth {
  // These initialisers read the profile at the moment of construction, so declaring a Wealth takes
  // a snapshot. It needs at least one pack box in the profile, since it reads the front one.
  int gems = Profile().playerGems;
  int gold = Profile().playerGold;
  int packs = Profile().GetTotalUnopenedPacks();
  int cards = 0;
  bool boosted = Profile().IsXpBoostActive();
  bool dealBought = Profile().dailyDealUsed();
  std::vector<bool> emptySlots = Profile().packBoxData.front()->emptySlots;
  std::map<std::string, int> copies;

  Wealth() {
    for (const OwnedCard& card : Profile().ownedCardsCollection.ownedCards) {
      // A card listed with no copies is left out, so that it equals a card that is not listed at
      // all.
      if (card.numberOfCopies > 0) copies[card.cardScript->uniqueId] = card.numberOfCopies;
      cards += card.numberOfCopies;
    }
  }
  // Compares every field, including the copies and the empty slots, which the printed form leaves
  // out. Two values can therefore print alike and still differ.
  bool operator==(const Wealth&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Wealth& w) {
    return out << fmt::format("{} gems, {} gold, {} packs, {} cards, boost {}, deal {}", w.gems,
                              w.gold, w.packs, w.cards, w.boosted, w.dealBought);
  }
};

// The days take turns at these.
enum class Deal { Cards, Packs, Bundle };

// One server and one fault plan outlive the game, which can be thrown away and built again as
// another device. Tests take a Wealth, do something through the screen, and compare it with the
// profile afterwards, often after signing in again so that the server's view counts.
class Shop : public testing::Test {
 protected:
  void StartOnNewDevice() {
    // The old game's time is kept and the new clock is moved up to it, so that the account never
    // sees time run backwards. On the first start there is no old game, and the default time moves
    // nothing.
    const DateTime now = game ? Clock::UtcNow() : DateTime();
    game.reset();
    game.emplace(GameRigOptions{.seed = ++devices,
                                .connect = [this](const auto&) { return server.Connect(faults); }});
    if (now > Clock::UtcNow()) game->clock.Advance(now - Clock::UtcNow());
  }

  // Gives the account an exact balance and moves the clock to a day with the wanted deal. The
  // day's number modulo 3 picks the deal: for Packs, which is 1, day 20,000 leaves 2, so the clock
  // moves two days, to 20,002. The sign-in at the end brings both changes to the device.
  void Enter(int gems = 3000, Deal deal = Deal::Packs) {
    StartOnNewDevice();
    EnterMainMenu(*game);
    const Purse purse = server.PlayerWithId(Profile().backendPlayerId).Gems();
    purse.Spend(purse.Balance());
    purse.Earn(gems);
    while (DayNumber(Clock::UtcNow()) % 3 != static_cast<int>(deal))
      game->clock.Advance(std::chrono::days(1));
    SignInAgain();
    OpenShop();
  }

  void SignInAgain() {
    game->Restart();
    WaitForMainMenu(*game);
  }

  void OpenShop() {
    game->LoadScene("ShopMenu");
    game->Run(1.1);
  }

  void Answer(const std::string& popup) {
    game->WaitFor(popup + "/Ok");
    game->Run(0.4);
    game->Tap(popup + "/Ok");
    game->Run(0.4);
  }

  // Returns how many there were.
  int AnswerPopups() {
    // Closes popups one after another with the back key until none shows an Ok button. The spinner
    // must have stopped first, or the loop would leave before an answer had opened its popup.
    for (int answered = 0;; ++answered) {
      game->WaitUntil("the answer", [] { return !BlockingOverlay::singletonOverlay->isSpinning; });
      game->Run(1.5);
      if (!game->IsOn("Ok")) return answered;
      game->PressKey(Key::Back);
    }
  }

  // Closes an error popup just as it does a success, so callers must check for themselves what was
  // bought.
  void Buy(const std::string& slot) {
    game->Tap(slot + "/Buy");
    AnswerPopups();
  }

  // Returns without waiting for the answer, so that callers can check the popups that follow.
  void Redeem(const std::string& code) {
    game->Tap("Coupons");
    game->Tap("Code");
    game->Type(code);
    game->Tap("Redeem");
  }

  void GoToTheBox() {
    game->Tap("ArrowRight");
    game->WaitFor("ArrowLeft");
  }

  // The first press of the back key turns over the cards, and the second, once the finish button
  // is there, leaves the reveal. The wait for the fifth card ensures that the whole pack has been
  // dealt.
  void OpenWithTheBackKey(int slot) {
    game->Tap(fmt::format("Pack{}", slot));
    game->WaitFor("NewCard4");
    game->Run(1);
    game->PressKey(Key::Back);
    game->WaitFor("FinishReview");
    game->PressKey(Key::Back);
    game->Run(1.2);
  }

  // Leaves the current scene for the album and goes through its pages until there is no next one.
  // Inactive places are skipped, since a page need not be full.
  std::vector<const RawCardScript*> MarkedNewInTheAlbum() {
    game->LoadScene("CardsMenu");
    game->Tap("Header/Collection");
    std::vector<const RawCardScript*> marked;
    while (true) {
      for (const AlbumCard* slot : game->Find<CardAlbumManager>("Album")->cardSlots) {
        if (slot->IsActive() && slot->newText->IsActive()) marked.push_back(slot->rawCardData);
      }
      if (!game->IsOn("Album/NextPage")) return marked;
      game->Tap("Album/NextPage");
    }
  }

  void BeginOffer(std::string_view id) {
    Profile().shopDatabase->OnStartOffer(id, false);
    OpenShop();
  }

  // Compares three views of one account: the running game, the same device after a restart, and a
  // new device. Registering comes before the change of device, because the second one signs in by
  // name. The test is left on that second device.
  void ExpectTheSameEverywhere() {
    const Wealth here;
    SignInAgain();
    EXPECT_EQ(Wealth(), here) << "after a restart";

    RegisterPlayer(*game, "Alda");
    StartOnNewDevice();
    SignInByForm(*game, "Alda");
    EXPECT_EQ(Wealth(), here) << "on a second device";
  }

  int Requests(const std::string& name) const { return std::ranges::count(faults->requests, name); }

  // The game is declared after the server and the faults that its connect function uses, so it is
  // destroyed before them.
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  std::optional<GameRig> game;
  std::uint64_t devices = 0;
};

TEST_F(Shop, APackIsBoughtAndOpenedAndItsFirstCopiesAreMarkedNew) {
  Enter();
  const Wealth before;
  game->Tap("Slot2/Buy");
  Answer("PurchasePopup");
  // The pack offer costs 280 gems: 3000 - 280 = 2720.
  game->WaitForText("2720");
  GoToTheBox();
  game->Tap("Pack7");
  game->WaitFor("NewCard0");
  game->Run(0.7);

  Wealth expected = before;
  std::vector<const RawCardScript*> firstCopies;
  for (int slot = 0; slot < 5; ++slot) {
    const std::string name = fmt::format("NewCard{}", slot);
    EXPECT_FALSE(game->IsOn("FinishReview"));
    game->Tap(name);
    const RawCardScript* card = game->Find<NewCardBought>(name)->rawCardData;
    game->WaitForText(card->GetLocalizedCardName());
    // Counting up from the copies owned before, the result 1 means a first copy. A card that comes
    // twice in the pack reaches 2 the second time and is not listed again.
    if (++expected.copies[card->uniqueId] == 1) firstCopies.push_back(card);
  }
  EXPECT_FALSE(firstCopies.empty());

  game->WaitFor("FinishReview");
  // Holding the share button must not count as the tap on an empty spot that closes the reveal
  // further down.
  game->Hold("Share", 0.5);
  game->Run(1);
  EXPECT_TRUE(game->IsOn("FinishReview"));
  game->Tap(Vec2(-5, 4));
  game->Run(1.2);
  EXPECT_FALSE(game->IsOn("NewCard0"));
  EXPECT_FALSE(game->IsOn("Pack7"));

  expected.gems -= 280;
  // Three packs were bought and one of them was opened.
  expected.packs += 2;
  expected.cards += 5;
  expected.emptySlots[7] = true;
  EXPECT_EQ(Wealth(), expected);
  EXPECT_EQ(Profile().openedBoostersCount, 1);
  game->Tap("Header/Back");
  WaitForMainMenu(*game);
  // The album may mark other cards as new too, so these are required to be among the marked ones,
  // not to be all of them.
  EXPECT_THAT(MarkedNewInTheAlbum(), testing::IsSupersetOf(firstCopies));
  ExpectTheSameEverywhere();
}

TEST_F(Shop, AnEmptiedBoxIsRefilledOnTheNextVisitAndTheBackKeyLeadsOut) {
  Enter();
  Buy("Slot3");
  GoToTheBox();
  // Opening each slot in turn empties the box, and by then its legendary card must have turned up.
  for (int slot = 0; slot < PackBoxData::kSlots; ++slot) OpenWithTheBackKey(slot);
  EXPECT_TRUE(Profile().packBoxData.front()->legendaryFound);
  EXPECT_FALSE(game->IsOn("Pack0"));

  game->PressKey(Key::Back);
  game->WaitFor("ArrowRight");
  game->PressKey(Key::Back);
  WaitForMainMenu(*game);
  game->Tap("Shop");
  game->WaitForScene("ShopMenu");
  game->WaitFor("Pack0");

  // The slots are full again, but no packs are left in store, so a tap gives a tip that goes away
  // by itself.
  GoToTheBox();
  game->Tap("Pack0");
  EXPECT_TRUE(game->Shows("no packs"));
  game->Run(2.2);
  EXPECT_FALSE(game->Shows("no packs"));
  // The tap without packs in store must not have sent a request of its own.
  EXPECT_EQ(Requests("openBooster"), PackBoxData::kSlots);
}

// The device keeps no box, so a game whose sign-in failed has none; its shop button asks for the
// connection first, and once it is back the game signs in again and the shop has its boxes.
TEST_F(Shop, AfterAFailedSignInTheShopWaitsForTheConnection) {
  StartOnNewDevice();
  EnterMainMenu(*game);
  faults->serverDown = true;
  // The restart fails to sign in while the server is down, which leaves the profile without a box.
  SignInAgain();
  ASSERT_TRUE(Profile().packBoxData.empty());
  game->Tap("Shop");
  game->WaitFor("OfflinePopup/Ok");
  game->Run(2);
  EXPECT_EQ(MatchContext::currentScene, CurrentScene::MainMenu);

  faults->serverDown = false;
  // Closing the popup is what sets off the new sign-in. The boxes appear in the profile once it
  // has succeeded.
  game->Tap("OfflinePopup/Ok");
  game->WaitUntil("a new sign-in", [] { return !Profile().packBoxData.empty(); });
  WaitForMainMenu(*game);
  game->Tap("Shop");
  game->WaitForScene("ShopMenu");
  game->WaitFor("ArrowRight");
}

// A sign-in whose answer brings no box, with the list left out or sent empty, still opens the
// shop from its button: the box view shows an empty box that asks for packs, and the first pack
// bought brings its box with every pack of its kind.
TEST_F(Shop, WithoutABoxFromTheSignInTheShopOpensEmptyAndABoughtPackBringsItsBox) {
  // Each round uses a new device with an account of its own, so the pack bought in the first
  // cannot help the second.
  for (const bool leftOut : {true, false}) {
    SCOPED_TRACE(leftOut ? "no list" : "an empty list");
    StartOnNewDevice();
    EnterMainMenu(*game);
    const Purse purse = server.PlayerWithId(Profile().backendPlayerId).Gems();
    purse.Spend(purse.Balance());
    purse.Earn(3000);
    faults->Rewrite("onPlayerConnected", [leftOut](Json& data) {
      Json& result = data["functionResult"];
      // Erasing and assigning give different types, so both branches are cast to void to make the
      // conditional valid.
      leftOut ? void(result.erase("PackBoxes")) : void(result["PackBoxes"] = Json::array());
    });
    SignInAgain();
    ASSERT_TRUE(Profile().packBoxData.empty());

    game->Tap("Shop");
    game->WaitForScene("ShopMenu");
    game->Run(1.1);
    GoToTheBox();
    EXPECT_FALSE(game->IsOn("Pack0"));
    game->Tap("NewBox");
    EXPECT_TRUE(game->Shows(Translate("MenuShop/Tips/BuyMoreBoosters")));
    // With no box known, the button gives its tip and asks nothing of the server.
    EXPECT_EQ(Requests("createNewBox"), 0);

    game->Tap("ArrowLeft");
    game->WaitFor("ArrowRight");
    game->Tap("Slot2/Buy");
    Answer("PurchasePopup");
    game->WaitForText("2720");
    // The packs of its kind that the account held all along come back with it.
    ASSERT_EQ(Profile().packBoxData.size(), 1u);
    const PackBoxData& box = *Profile().packBoxData.front();
    // The count is taken from the server, so the new box must show all the packs of its kind and
    // not just those bought now.
    const int held =
        server.PlayerWithId(Profile().backendPlayerId).Items().CopiesOf(box.itemCatalogId);
    EXPECT_GE(held, 2);
    EXPECT_EQ(box.packsUnopened, held);
    GoToTheBox();
    EXPECT_TRUE(game->IsOn("Pack0"));
  }
}

TEST_F(Shop, APackThatGivesTooFewCardsKeepsThemMarkedNewAndLosesNone) {
  Enter();
  Buy("Slot2");
  GoToTheBox();
  const Wealth before;
  // As on a device whose content is older than the server's: half the cards are unknown here.
  const CardsCollection* everyCard = Profile().cardCollection;
  CardsCollection older;
  // Every second card is kept, so a pack of five will probably hold some cards that the device
  // knows and some that it does not.
  for (int i = 0; i < Count(everyCard->cardLibrary); i += 2) older.Add(everyCard->cardLibrary[i]);
  // The profile now points to a local object, so the full collection has to be put back before
  // this test ends.
  Profile().cardCollection = &older;

  const int opened = Profile().openedBoostersCount;
  game->Tap("Pack0");
  game->WaitForText("The pack could not be opened");
  Profile().cardCollection = everyCard;
  EXPECT_EQ(Profile().openedBoostersCount, opened) << "Only a whole pack counts for the quests";
  Answer("ErrorPopup");
  EXPECT_FALSE(game->IsOn("NewCard0"));

  const Wealth after;
  ASSERT_GT(after.cards, before.cards);
  // Checks the setting, not the game: had the device known all five cards, the rest of the test
  // would prove nothing.
  ASSERT_LT(after.cards, before.cards + 5) << "The pack was not short";
  EXPECT_EQ(after.packs, before.packs - 1) << "The back end has spent it";
  EXPECT_TRUE(after.emptySlots[0]);
  std::vector<const RawCardScript*> firstCopies;
  // The first copies are worked out from the two snapshots, since the reveal that would have shown
  // them never opened.
  for (const auto& [id, copies] : after.copies) {
    if (!before.copies.contains(id)) firstCopies.push_back(Profile().cardCollection->GetCard(id));
  }
  ASSERT_FALSE(firstCopies.empty());
  game->Tap("Header/Back");
  WaitForMainMenu(*game);
  EXPECT_THAT(MarkedNewInTheAlbum(), testing::IsSupersetOf(firstCopies));

  // The cards that this device could not show come with the next sign-in.
  SignInAgain();
  // The server granted all five cards, so a sign-in with the full collection makes up those that
  // were left out.
  EXPECT_EQ(Wealth().cards, before.cards + 5);
}

// A pack holds five cards. An answer that grants more, by either of its counts, is refused before
// it reaches the collection or the files on the device.
TEST_F(Shop, APackThatClaimsMoreCardsThanAPackHoldsChangesNothingOnTheDevice) {
  Enter();
  Buy("Slot2");
  GoToTheBox();
  const Wealth before;
  const std::filesystem::path file =
      game->DataFolder() / fmt::format("PlayerDecks{}.dat", Profile().dataVersion);
  // Kept whole, so that the later comparison shows whether a refused answer has touched the saved
  // profile.
  const std::optional<std::string> saved = ReadFile(file);
  ASSERT_TRUE(saved);

  // The claims enlarge each count in turn. In the second the remaining uses are 0, so a check on
  // that number alone would let it through. The last uses the largest 32-bit integer, to which
  // nothing can be added without overflow.
  const std::function<void(Json&)> claims[] = {
      [](Json& items) { items[0]["RemainingUses"] = 100'000; },
      [](Json& items) {
        items[0]["RemainingUses"] = 0;
        items[0]["UsesIncrementedBy"] = 100'000;
      },
      [](Json& items) { items[0]["RemainingUses"] = 2147483647; },
  };
  for (const auto& claim : claims) {
    faults->Rewrite("UnlockContainer", claim);
    game->Tap("Pack0");
    game->WaitForText("The pack could not be opened");
    Answer("ErrorPopup");
    EXPECT_FALSE(game->IsOn("NewCard0"));
    EXPECT_EQ(Wealth(), before);
    EXPECT_TRUE(ReadFile(file) == saved) << "The profile file has been written";
  }
  EXPECT_EQ(Profile().openedBoostersCount, 0);
}

// A stack holds at most a million packs, and there is one box of each kind. A sign-in whose boxes
// claim more is refused before they are counted, and the next one finds the packs as they were.
TEST_F(Shop, BoxesThatClaimMorePacksThanAStackHoldsAreRefused) {
  Enter();
  Buy("Slot2");
  const Wealth before;
  ASSERT_GT(before.packs, 0);

  // One sign-in gives each box far more packs than a stack may hold. The other repeats the first
  // box until the list has 71 entries, although each would pass on its own.
  const std::function<void(Json&)> starts[] = {
      [](Json& data) {
        for (Json& box : data["functionResult"]["PackBoxes"]) box["packsUnopened"] = 2147483647;
      },
      [](Json& data) {
        Json& boxes = data["functionResult"]["PackBoxes"];
        // Copied out first, because a reference into the list would not survive the list's growth.
        const Json first = boxes[0];
        while (boxes.size() <= 70) boxes.push_back(first);
      },
  };
  for (const auto& start : starts) {
    LogCapture log(LogLevel::Info);
    faults->Rewrite("onPlayerConnected", start);
    SignInAgain();
    EXPECT_TRUE(log.Has("a box of more packs than a stack holds"));
    // A refused sign-in must not count as having delivered the player's data. The next one comes
    // without a rewrite and succeeds.
    EXPECT_FALSE(Profile().hasDownloadUserData);
  }
  SignInAgain();
  OpenShop();
  EXPECT_EQ(Wealth().packs, before.packs);
}

// A coupon's answer is refused whole when it grants more than an account can hold: a stack of more
// than a million packs or copies, in one prize or in several, a box with packs below none, or more
// days of a boost than a stack counts.
TEST_F(Shop, ACouponThatGrantsMoreThanAnAccountHoldsChangesNothing) {
  // Runs one edit over each prize in the answer; the edits themselves pick the kind of prize that
  // they change.
  const auto prizes = [](Json& data, auto edit) {
    for (Json& prize : data["functionResult"]["grantedItems"]) edit(prize);
  };
  const std::function<void(Json&)> claims[] = {
      [&](Json& data) {
        prizes(data, [](Json& prize) {
          if (!prize.contains("OnlineBoosterData")) return;
          for (Json& packs : prize["OnlineBoosterData"]["grantedBoosters"])
            packs["RemainingUses"] = 2147483647;
        });
      },
      [&](Json& data) {
        prizes(data, [](Json& prize) {
          if (prize.contains("OnlineBoosterData"))
            prize["OnlineBoosterData"]["boxData"]["packsUnopened"] = -1;
        });
      },
      [&](Json& data) {
        prizes(data, [](Json& prize) {
          if (prize["ItemClass"] == kCardItemClass) prize["Quantity"] = 2147483647;
        });
      },
      [&](Json& data) {
        prizes(data, [](Json& prize) {
          if (prize["ItemClass"] == kXpBoostItemClass) prize["Quantity"] = 2147483647;
        });
      },
      [](Json& data) {
        Json& granted = data["functionResult"]["grantedItems"];
        // The loop goes over a copy, since the list grows inside it. The added prize holds exactly
        // the largest stack, which is allowed alone but is too much together with the original
        // prize.
        for (const Json& prize : Json(granted)) {
          if (prize["ItemClass"] != kCardItemClass) continue;
          granted.push_back(prize);
          granted.back()["Quantity"] = kMaxStackUses;
        }
      },
  };
  for (const auto& claim : claims) {
    // Each claim gets a fresh account, so the same code can be redeemed again.
    Enter();
    Buy("Slot2");
    const Wealth before;
    faults->Rewrite("redeemCoupon", claim);
    Redeem("SIXBANNERS");
    AnswerPopups();
    EXPECT_EQ(Wealth(), before);
  }
}

// The box view's own buttons: each tip shows while its button is held, the reveal ends by its own
// button, and a new box refills the slots from the packs in store.
TEST_F(Shop, TheBoxTellsHowItWorksAndANewBoxRefillsIt) {
  Enter();
  // Two purchases leave packs in store beyond those lying in the box, so that the emptied slot can
  // be filled again.
  Buy("Slot3");
  Buy("Slot3");
  GoToTheBox();
  const std::string tip = Translate("MenuShop/Tips/BoxInstructions");
  game->Press("BoxInfo");
  game->Run(0.5);
  EXPECT_TRUE(game->Shows(tip));
  game->Release();
  game->Run(0.5);
  EXPECT_FALSE(game->Shows(tip));
  const std::string countTip = Translate("MenuShop/Tips/BoxInstructionsNumber");
  game->Press("UnopenedPacksPlate/Explain");
  game->Run(0.5);
  EXPECT_TRUE(game->Shows(countTip));
  game->Release();
  game->Run(0.5);
  EXPECT_FALSE(game->Shows(countTip));

  game->Tap("Pack0");
  game->WaitFor("NewCard4");
  game->Run(1);
  // Turns over the cards; the finish button that then appears is tapped here instead of using the
  // back key again.
  game->PressKey(Key::Back);
  game->Tap("FinishReview");
  game->WaitFor("BoxView/NewBox");
  EXPECT_FALSE(game->IsOn("Pack0"));
  game->Tap("NewBox");
  game->WaitUntil("the answer", [] { return !BlockingOverlay::singletonOverlay->isSpinning; });
  game->Run(1);
  EXPECT_EQ(Requests("createNewBox"), 1);
  EXPECT_TRUE(game->IsOn("Pack0"));
}

TEST_F(Shop, OfTooManyCardsTheRarestAreDealtAndNoneTurnsOverInFlight) {
  Enter();
  std::vector<const RawCardScript*> cards;
  // Six cards for five places. They are dealt by falling rarity as 4, 3, 2, 1, 1, so one of the
  // three cards of rarity 1 is left out.
  for (const int rarity : {1, 1, 2, 4, 1, 3}) {
    cards.push_back(
        *std::ranges::find(Profile().fullCardCollection, rarity, &RawCardScript::cardRarity));
  }
  auto* reveal = game->Find<NewCardsManager>("NewCards");
  const RoutineHandle dealing = reveal->Start(reveal->DisplayNewCards(cards, {}, CardArmy::Orcs));
  // Refused while the cards are still flying in. A second later they have landed, the same call
  // succeeds, and the routine ends once they are turned over.
  EXPECT_FALSE(reveal->AutoRevealCards());
  game->Run(1);
  EXPECT_TRUE(dealing.IsRunning());
  EXPECT_TRUE(reveal->AutoRevealCards());
  game->Run(1);
  EXPECT_FALSE(dealing.IsRunning());

  std::vector<int> rarities;
  for (const NewCardBought* slot : reveal->newCardSlots) rarities.push_back(slot->cardRarity());
  EXPECT_THAT(rarities, testing::ElementsAre(4, 3, 2, 1, 1));
}

class DailyDeal : public Shop, public testing::WithParamInterface<Deal> {};

TEST_P(DailyDeal, CostsThePriceShownAndIsGoneAsSoonAsItIsPaid) {
  Enter(3000, GetParam());
  const Wealth before;
  // Read before the purchase, because the deal's button is gone as soon as it is paid.
  const int price = Profile().shopDatabase->dailyItems.front()->price;
  game->Tap("DailyDeal");
  game->Tap(Label("  " + std::to_string(price)));  // As the buy button writes it.
  game->WaitFor("PurchasePopup");
  EXPECT_FALSE(game->IsOn("DailyDeal"));
  AnswerPopups();

  const Wealth after;
  EXPECT_EQ(after.gems, before.gems - price);
  // Depending on the deal the goods are packs, cards or both, so only their sum is sure to grow.
  EXPECT_GT(after.packs + after.cards, before.packs + before.cards);
  EXPECT_TRUE(after.dealBought);
  ExpectTheSameEverywhere();
}

INSTANTIATE_TEST_SUITE_P(Shop, DailyDeal, testing::Values(Deal::Cards, Deal::Packs, Deal::Bundle));

TEST_F(Shop, ABundleAndACouponShowWhatTheyHeld) {
  Enter();
  BeginOffer("Introductory bundle");
  const Wealth before;
  EXPECT_TRUE(game->Shows("48h left"));
  EXPECT_FALSE(game->IsOn("Slot1/Buy"));
  game->Tap("Slot2/Buy");
  // The bundle's contents are announced in a fixed order: the purchase, the card, then the boost.
  Answer("PurchasePopup");
  Answer("CardPopup");
  game->WaitForText("Days added: 2");
  Answer("XpBoostPopup");
  EXPECT_EQ(Wealth().gems, before.gems - 250);

  // A leading space and small letters must not matter in a code.
  Redeem(" sixbanners");
  EXPECT_GE(AnswerPopups(), 3);
  {
    const LogCapture complaints(LogLevel::Warning);  // A used code is the player's mistake.
    Redeem("SIXBANNERS");
    game->WaitForText("not valid");
    EXPECT_THAT(complaints.Lines(), testing::IsEmpty());
  }

  const Wealth after;
  // The bundle costs 250 gems and the coupon brings 100.
  EXPECT_EQ(after.gems, before.gems - 250 + 100);
  // Two packs come from the bundle and two from the coupon; of the three cards, one is the
  // bundle's and two are the coupon's.
  EXPECT_EQ(after.packs, before.packs + 4);
  EXPECT_EQ(after.cards, before.cards + 3);
  EXPECT_TRUE(after.boosted);
  ExpectTheSameEverywhere();
}

TEST_F(Shop, TheOfferIsAnnouncedCountsDownOnlyWhereItBelongsAndRunsOut) {
  StartOnNewDevice();
  EnterMainMenu(*game, {.army = CardArmy::Orcs});
  Profile().shopDatabase->OnPlayerRegister();
  game->WaitFor("ClosedCoffer");
  game->WaitFor("OpenCoffer");
  Answer("TimedOfferPopup");

  OpenShop();
  EXPECT_TRUE(game->IsOn("Slot2"));
  EXPECT_FALSE(game->IsOn("Slot3"));
  game->Tap("DailyDeal");
  // Just over a minute takes the offer from three days to below 72 hours, which is written in
  // whole hours as 71. The text may appear once on the whole screen.
  game->Run(61);
  EXPECT_EQ(std::ranges::count(game->Texts(), "71h left"), 1);
  EXPECT_TRUE(game->IsOn("SpecialOffer/TimeLeft"));
  game->Tap("SpecialOffer");
  EXPECT_TRUE(game->IsOn("Slot2"));
  // While the offer's own page is open, its button carries no countdown.
  EXPECT_FALSE(game->IsOn("SpecialOffer/TimeLeft"));
  // The argument is in minutes, and less than an hour is written as minutes. At 0 there is no text
  // at all.
  EXPECT_EQ(ShopCounterManager::GetTimeString(45), "45m left");
  EXPECT_EQ(ShopCounterManager::GetTimeString(0), "");

  game->clock.Advance(std::chrono::days(3));
  OpenShop();
  EXPECT_FALSE(game->IsOn("SpecialOffer"));
  game->Minimise(std::chrono::seconds(1));
  game->WaitForScene("Intro");
}

// The three numbers are measured after a new sign-in, so they tell what the server did and not
// what the device believed.
struct Mishap {
  const char* what;
  const char* request;
  Fault fault;
  int gems, packs, cards;  // The change after signing in again.
};

TEST_F(Shop, ALostRequestOrAnswerLeavesEitherTheGoodsOrTheMoney) {
  using enum Fault;
  // A lost request never reached the server, while a lost answer means that it has acted. The
  // bundle is paid for by the purchase, so losing the later call costs nothing. For a pack,
  // openBooster spends nothing, and UnlockContainer takes the pack and gives five cards.
  const Mishap mishaps[] = {
      {"Boosters", "PurchaseItem", LoseRequest, 0, 0, 0},
      {"Boosters", "PurchaseItem", LoseAnswer, -280, 3, 0},
      {"DailyDeal", "PurchaseItem", LoseRequest, 0, 0, 0},
      {"DailyDeal", "PurchaseItem", LoseAnswer, -60, 0, 1},
      {"SpecialOffer", "PurchaseItem", LoseRequest, 0, 0, 0},
      {"SpecialOffer", "PurchaseItem", LoseAnswer, -250, 2, 1},
      {"SpecialOffer", "onBundlePurchased", LoseRequest, -250, 2, 1},
      {"SpecialOffer", "onBundlePurchased", LoseAnswer, -250, 2, 1},
      {"Coupons", "redeemCoupon", LoseRequest, 0, 0, 0},
      {"Coupons", "redeemCoupon", LoseAnswer, 100, 2, 2},
      {"Pack0", "openBooster", LoseRequest, 0, 0, 0},
      {"Pack0", "openBooster", LoseAnswer, 0, 0, 0},
      {"Pack0", "UnlockContainer", LoseRequest, 0, 0, 0},
      {"Pack0", "UnlockContainer", LoseAnswer, 0, -1, 5},
  };
  Enter(3000, Deal::Cards);
  BeginOffer("Introductory bundle");
  // All rows share one account, so their order matters. The coupon and the daily deal each lose
  // the request first, which leaves them unused; the lost answer after it uses them up. The
  // snapshot is taken anew for each row.
  for (const Mishap& mishap : mishaps) {
    const std::string what = mishap.what;
    SCOPED_TRACE(fmt::format("{} {} {}", what, mishap.request, static_cast<int>(mishap.fault)));
    const Wealth before;
    faults->Next(mishap.request, mishap.fault);
    // Rows other than the pack's begin at the counter, so the box view is left if the shop opened
    // there.
    if (what != "Pack0" && game->IsOn("ArrowLeft")) game->Tap("ArrowLeft");
    game->Run(1);
    if (what == "Coupons") {
      Redeem("SIXBANNERS");
    } else if (what == "Pack0") {
      game->Tap(what);
    } else {
      game->Tap(what);
      game->Tap(what == "DailyDeal" ? "Slot1/Buy" : "Slot2/Buy");
    }
    // Whatever was lost, the player must be told; the goods or the money are put right by the
    // sign-in that follows.
    Answer("ErrorPopup");
    game->Tap("Header/Back");
    game->WaitForScene("GameMenu");

    SignInAgain();
    const Wealth after;
    EXPECT_EQ(after.gems - before.gems, mishap.gems);
    EXPECT_EQ(after.packs - before.packs, mishap.packs);
    EXPECT_EQ(after.cards - before.cards, mishap.cards);
    OpenShop();
  }
}

TEST_F(Shop, AnOpeningThatTimesOutCanBeLeftAndItsLateAnswerStillCounts) {
  Enter();
  Buy("Slot2");
  GoToTheBox();
  const Wealth before;
  // Opening a pack takes two requests, and with 5 seconds for each the last answer comes after
  // about 10. The overlay gives up after 6, between the two.
  BlockingOverlay::singletonOverlay->autoStopSeconds = 6;
  faults->answerDelay = 5;
  game->Tap("Pack3");
  Answer("ErrorPopup");
  EXPECT_EQ(Wealth(), before);
  game->Tap("Header/Back");
  game->WaitForScene("GameMenu");
  faults->answerDelay = 0;
  // The shop has already been left when the late answer arrives, and the profile must still take
  // in its cards.
  game->Run(5);

  const Wealth after;
  EXPECT_EQ(after.packs, before.packs - 1);
  EXPECT_EQ(after.cards, before.cards + 5);
  SignInAgain();
  EXPECT_EQ(Wealth(), after);
}

TEST_F(Shop, WhatCannotBeGrantedOrRefilledFailsAndChangesNothing) {
  Enter();
  PackBoxData& box = *Profile().packBoxData.front();
  // Changed on the device alone and before the snapshot, so a refill that took effect without its
  // answer would show up as a difference in the slots.
  box.emptySlots[3] = true;
  const Wealth before;
  const std::size_t heroes = Profile().ownedHeroCollection.size();

  std::vector<std::string> failed;
  // Makes a callback that notes failures and ignores successes. It writes to a local list, so the
  // waits below must see all four answers before the test ends.
  const auto Expect = [&](std::string what) {
    return [&failed, what](bool ok, const BackendError&) {
      if (!ok) failed.push_back(what);
    };
  };
  faults->Next("createNewBox", Fault::LoseAnswer);
  Profile().OpenNewBox(box.itemID, Expect("a refill whose answer was lost"));
  game->WaitUntil(
      "the lost answer", [&] { return failed.size() == 1; }, 60);
  // The first failure is waited for alone because it comes from a time-out; the other three are
  // refusals and may arrive in any order.
  Profile().OpenNewBox("7:0", Expect("a box that is not owned"));
  Profile().GrantPrize({.itemCategory = ShopItemCategory::Bundle}, Expect("a bundle as a prize"));
  Profile().GrantPrize(
      {.itemCategory = ShopItemCategory::WarlordUnlock, .itemArmy = CardArmy::Elves},
      Expect("a warlord not earned"));
  game->WaitUntil(
      "the answers", [&] { return failed.size() == 4; }, 60);
  EXPECT_THAT(failed, testing::UnorderedElementsAre("a box that is not owned",
                                                    "a refill whose answer was lost",
                                                    "a bundle as a prize", "a warlord not earned"));
  EXPECT_EQ(Wealth(), before);
  EXPECT_EQ(Profile().ownedHeroCollection.size(), heroes);

  // Packs of a kind that the player already holds go into the same box.
  const auto Grant = [](int packs) {
    Profile().GrantBooster(
        {.boxData = PackBoxData(ShopItemCategory::PremiumBooster, 0, CardArmy::Elves),
         .grantedBoosters = {{.ItemId = "PremiumBooster1",
                              .ItemInstanceId = "packs",
                              .RemainingUses = packs}},
         .catalogItemId = "Bundle"});
  };
  Grant(2);
  Grant(5);
  // Each grant states the total now in the stack, so 2 and then 5 leave 5 packs and not 7, in a
  // single box.
  EXPECT_EQ(std::ranges::count(Profile().packBoxData, "1:1",
                               [](const auto& each) { return each->itemID; }),
            1);
  EXPECT_EQ(Profile().FindPackBox("1:1")->packsUnopened, 5);
}

TEST_F(Shop, TwoRequestsAtOnceCannotSpendTheSameGems) {
  Enter(150);
  const Wealth before;
  auto* counter = game->Find<ShopCounterManager>("Counter");
  // Both clicks come before any answer, while the device still shows 150 gems, so both requests go
  // out. The server sells one pack for 100 and refuses the other, which gives two popups and
  // leaves 50 gems.
  for (int click = 0; click < 2; ++click) {
    counter->ClickBuyShopItem(Profile().shopDatabase->boosters.front(), false);
  }
  EXPECT_EQ(AnswerPopups(), 2);

  // With too few gems nothing is sent or said.
  game->Tap("Slot1/Buy");
  EXPECT_EQ(AnswerPopups(), 0);
  // Still the two requests from before: the tap made with 50 gems has sent none.
  EXPECT_EQ(Requests("PurchaseItem"), 2);

  const Wealth after;
  EXPECT_EQ(after.gems, 50);
  EXPECT_EQ(after.packs, before.packs + 1);
  SignInAgain();
  EXPECT_EQ(Wealth(), after);
}

}  // namespace
}  // namespace sb
