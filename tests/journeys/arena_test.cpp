// A closed-deck run: the offer, its refresh, the choice, the matches and the reward.
#include "battle/battle_manager.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "collection/closed_deck/closed_deck_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "meta/events_popup_fixture.h"
#include "meta/shop/gem_counter.h"

namespace sb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The tests chain these helpers, and each one leaves the game where the next expects it: BeginRun
// ends among the offered decks, StartBattle in a running match, FinishBattle and LeaveBattle back
// in the main menu.
class Arena : public EventsPopupFixture {
 protected:
  // The first entry takes no gems, since a run begun with 0 still reaches the decks. Whatever is
  // passed here is therefore what the test has for refreshes.
  void BeginRun(int gems) {
    Register();
    SetLevel(3);
    SetGems(gems);
    OpenEvents();
    Select("Vampire2");
    Enter();
    GoToDecks("Event/Play");
  }

  void GoToDecks(const char* button) {
    game.Tap(button);
    game.WaitForScene("ClosedDeckMenu");
    game.Run(1.1);
  }

  // Looked up anew at each call, because every visit to the menu loads the scene again and a kept
  // reference would outlive its object. The result is dereferenced unchecked, so call it with the
  // deck menu loaded.
  ClosedDeckManager& Scene() const { return *game.Find<ClosedDeckManager>("ClosedDeckManager"); }

  void TapDeck(int index) { game.Tap(Scene().offeredWarlords[index].card->node->WorldPosition()); }

  // Stops at the open popup, so that a test can also back out of the refresh.
  void AskForRefresh() {
    game.Tap("Refresh");
    game.Run(0.4);
  }

  // Does not check the outcome, which lets the tests use it for refusals and failures too.
  void Refresh() {
    AskForRefresh();
    game.Tap("RefreshPopup/Ok");
    game.Run(1.5);
  }

  // Nobody else is looking for a match, so the computer steps in.
  BattleManager& StartBattle() {
    // The search for another player has to run out before the mulligan appears, hence the long
    // limit of 180.
    game.WaitForScene("Battle");
    game.WaitFor("MulliganDone", 180);
    game.Tap("MulliganDone");
    BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
    // Callers may end the match as soon as they get the reference, so it must be running by then.
    game.WaitUntil("the match", [&] { return battle.duringBattleFlag; });
    return battle;
  }

  // A win is declared directly, while a loss goes through the concede button as a player would do
  // it.
  void FinishBattle(BattleManager& battle, bool won) {
    if (won) {
      game.clock.Advance(ShortestBattle());  // The battle is not fought, but takes its time.
      battle.DeadHero(false, BattleResult::BattleVictory);
    } else {
      game.PressKey(Key::Back);
      game.Tap("Concede");
    }
    LeaveBattle(battle);
  }

  void LeaveBattle(BattleManager& battle) {
    // The long limit is for the match that the computer plays to its end; the others are over
    // almost at once.
    game.WaitUntil(
        "the result", [&] { return battle.GetUIState() == UIstateOptions::postBattle; }, 3600);
    game.Run(10);
    Profile().notificationQueue.clear();  // Whatever the match brings would cover the events.
    game.Tap(Vec2(4, -4));
    WaitForMainMenu(game);
    WaitForAnimation();
    game.Run(4);
    // The popup does not come after every match, so its absence is no failure.
    if (game.IsOn("ShowAdPopup")) game.Tap("ShowAdPopup/Cancel");
    game.Run(1);
  }
};

TEST_F(Arena, ARunIsRefreshedChosenPlayedOutAndClaimed) {
  BeginRun(250);
  // A copy, since the refresh replaces the list in the profile.
  const auto firstOffer = Profile().currentClosedDeck;
  ASSERT_EQ(firstOffer.size(), 3);
  EXPECT_TRUE(Scene().tutorialPointer->activeAnim());
  TapDeck(0);
  EXPECT_FALSE(Scene().tutorialPointer->activeAnim());

  Refresh();
  for (const std::string& name : firstOffer) {
    EXPECT_THAT(Profile().currentClosedDeck, Not(Contains(name)));
  }
  // A refresh costs 50: 250 - 50 = 200. The label in the scene has to follow the balance.
  EXPECT_EQ(Account().Gems().Balance(), 200);
  EXPECT_EQ(Scene().gemCounter->gemCounterText->GetText(), "200");
  // The tap on deck 0 does not carry over to the new offer, so nothing is selected to choose.
  EXPECT_FALSE(game.IsOn("Choose"));

  // Read before the battle, to compare the deck offered with the deck played.
  const PrebuiltDeck* deck = Profile().GetClosedDeckByIndex(2);
  TapDeck(2);
  game.Tap("Choose");
  BattleManager& battle = StartBattle();
  EXPECT_EQ(battle.matchType, MatchType::ClosedDeckBot);
  EXPECT_EQ(battle.GetRawBattleData(true).deckWarlord, deck->deckHero);
  EXPECT_THAT(battle.GetRawBattleData(true).cardLibrary,
              testing::UnorderedElementsAreArray(deck->cardLibrary));
  FinishBattle(battle, true);
  EXPECT_EQ(Record().CurrentStage, 1);

  GoToDecks("SeeDeck");
  EXPECT_FALSE(game.IsOn("Choice"));
  EXPECT_EQ(Scene().reviewedWarlord.card->rawCardData, deck->deckHero);
  // This one is fought to its end, with the computer on both sides.
  MatchContext::AIBattle = true;
  game.Tap("Review/Play");
  game.WaitForScene("Battle");
  LeaveBattle(*Stage::Find<BattleManager>("BattleManager"));
  // The flag is static and would otherwise stay on for the battles below and in later tests.
  MatchContext::AIBattle = false;
  // The computer may win or lose its match, so the count is read here: 1 or 2.
  const int wins = Record().CurrentStage;
  // Two matches are over, and each either raised the stage or used up an attempt. One win and one
  // loss give 1 + 1 = 2, two wins give 2 + 0.
  EXPECT_EQ(wins + Event().initialChances - Record().AttemptsLeft, 2);
  // Conceding uses up the remaining attempts without adding wins, so the count above still holds
  // at the end.
  while (Record().AttemptsLeft > 0) {
    game.Tap("Event/Play");
    FinishBattle(StartBattle(), false);
  }

  // With no attempts left, the button that started matches brings up the result.
  game.Tap("Event/Play");
  game.WaitFor("TournamentResultPopup/Collect");
  game.Run(1);
  game.Tap("TournamentResultPopup/Collect");
  game.Run(2);
  EXPECT_THAT(Profile().pendingTournamentRewards, testing::IsEmpty());
  EXPECT_GT(Account().Gems().Balance(), 200);
  EXPECT_EQ(Profile().playerGems, Account().Gems().Balance());
  EXPECT_EQ(Profile().arenaRuns, 1);
  EXPECT_EQ(Profile().arenaMaxWins, wins);

  const int gems = Profile().playerGems;
  Enter();
  // Unlike the first entry, this one is paid for, out of the gems the reward brought.
  EXPECT_EQ(Account().Gems().Balance(), gems - Event().costInGems);
  GoToDecks("Event/Play");
  EXPECT_TRUE(game.IsOn("Choice"));
  // The pointer belongs to the first run and does not come back.
  EXPECT_FALSE(Scene().tutorialPointer->activeAnim());
}

TEST_F(Arena, TheOfferStandsThroughRefusalsFailuresAndARestart) {
  // One gem short of the price of 50, so the first refresh is refused.
  BeginRun(49);
  const auto offer = Profile().currentClosedDeck;
  Refresh();
  SetGems(50);
  // The second refresh can be paid for but fails on the way, and the third is called off in the
  // popup. The balance of 50 shows that none of them was charged.
  faults->Next("payRefreshClosedDecks", Fault::Fail);
  Refresh();
  AskForRefresh();
  game.PressKey(Key::Back);
  game.Run(1);
  EXPECT_FALSE(game.IsOn("RefreshPopup"));
  EXPECT_EQ(Account().Gems().Balance(), 50);

  TapDeck(1);
  faults->Next("chooseClosedDeck", Fault::LoseRequest);
  game.Tap("Choose");
  // Pressed while the request is still pending. That Choose can be tapped afterwards shows that
  // the key did not leave the menu and the selection survived.
  game.PressKey(Key::Back);
  game.WaitUntil(
      "the time-out", [] { return !BlockingOverlay::singletonOverlay->isSpinning; }, 60);
  game.Run(1);
  EXPECT_TRUE(game.CanTap("Choose"));

  game.PressKey(Key::Back);
  WaitForMainMenu(game);
  EXPECT_TRUE(Popup().IsActive());
  game.Restart();
  WaitForMainMenu(game);
  EXPECT_EQ(Profile().currentClosedDeck, offer);
}

TEST_F(Arena, AChosenDeckThatHasLeftTheGameMakesWayForANewOffer) {
  BeginRun(0);
  // A list of one name is what a chosen deck leaves behind, as the end of this test shows, but no
  // deck has this name.
  Profile().currentClosedDeck = {"Retired"};
  // Loading the menu again makes it read the altered profile.
  game.LoadScene("ClosedDeckMenu");
  game.Run(1.1);
  const std::string name = Profile().GetClosedDeckByIndex(0)->deckName;
  TapDeck(0);
  game.Tap("Choose");
  game.WaitForScene("Battle");
  EXPECT_THAT(Profile().currentClosedDeck, ElementsAre(name));
}

TEST_F(Arena, AnOfferedDeckCanBeStudied) {
  BeginRun(0);
  const PrebuiltDeck& deck = *Profile().GetClosedDeckByIndex(1);
  TapDeck(1);
  const RawCardScript* card = deck.cardLibrary.front();
  // The preview lasts as long as the press, so the card is checked before the release.
  game.Press("Rows/" + card->uniqueId);
  game.Run(0.5);
  EXPECT_EQ(game.Find<BasicCardScript>("CardPreview/Card")->rawCardData, card);
  game.Release();
  EXPECT_FALSE(game.IsOn("CardPreview/Card"));

  game.Tap("Details");
  EXPECT_TRUE(game.IsOn("Summary"));
  EXPECT_FALSE(game.IsOn("Rows"));

  game.Press("Deck2/Skill2");
  // The deck's chosen bonus is an index into the bonuses of its warlord.
  const auto* bonus = deck.deckHero->defenseBonus[static_cast<int>(deck.chosenDefenseBonus)];
  EXPECT_EQ(static_cast<Text*>(game.Find("FloatingSkill/Name"))->GetText(),
            bonus->GetLocalizedCardName());
  game.Release();
  EXPECT_FALSE(game.IsOn("FloatingSkill"));
}

}  // namespace
}  // namespace sb
