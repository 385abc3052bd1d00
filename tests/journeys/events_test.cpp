// The event map: the campaign, its chests, the unlocks, the arena's door and the tournament's.
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/faces/basic_card_script.h"
#include "cards/model/raw_card_script.h"
#include "menu/kit/basics.h"
#include "meta/events/start_dungeon_button.h"
#include "meta/events_popup_fixture.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "support/test_client.h"

namespace sb {
namespace {

// Plays the event map from the menu, through matches and chests, and compares what the popup shows
// with what the profile, the record and the account hold. A test sets level and gems first, then
// opens the map, selects an event and enters it. StartBattle and LeaveBattle bracket a match in
// the real battle scene, and the test decides the result between the two calls. Some tests restart
// the game afterwards, so that the last checks read what was stored and not what was still in
// memory.
class EventJourneys : public EventsPopupFixture {
 protected:
  // Returns only once duringBattleFlag is set, so the caller can concede or end the match at once.
  // The manager is found after its scene has loaded, and a second match needs a second call.
  BattleManager& StartBattle() {
    game.Tap("Event/Play");
    game.WaitForScene("Battle");
    game.WaitFor("MulliganDone", 60);
    game.Tap("MulliganDone");
    BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
    game.WaitUntil("the match", [&] { return battle.duringBattleFlag; });
    return battle;
  }

  // The match must already be decided: this waits for the result screen and does not bring it
  // about.
  void LeaveBattle(BattleManager& battle) {
    game.WaitUntil(
        "the result", [&] { return battle.GetUIState() == UIstateOptions::postBattle; }, 60);
    game.Run(10);
    // Whatever a new level brings would cover the popup.
    Profile().notificationQueue.clear();
    game.Tap(Vec2(4, -4));
    game.WaitForScene("GameMenu");
    // Kept short so that the popup can still be read before its animation: the campaign test finds
    // the old 3 attempts there, and 2 after the animation.
    game.Run(0.1);
  }
};

TEST_F(EventJourneys, TheBadgeCountsNewEventsBeforeTheMapHasBeenOpened) {
  SetLevel(2);
  game.LoadScene("GameMenu");
  game.Run(1.5);
  const auto badge = [&] { return Menu().unseenEventCounter->label->GetText(); };
  EXPECT_EQ(badge(), "2") << "The campaign and the first mine";

  // Of the two new events one is selected before the map is closed, which takes the count from 2
  // to 1. Opening the map does not clear the badge by itself.
  OpenEvents();
  Select("EastPlains");
  game.PressKey(Key::Back);
  game.Run(1);
  EXPECT_EQ(badge(), "1");
}

TEST_F(EventJourneys, ACampaignStageIsLostThenWonAndItsChestOpened) {
  OpenEvents();
  ASSERT_EQ(Event().uniqueId, "Campaign1");
  Enter();
  const PrebuiltDeck* enemy = Profile().GetEnemyAIDeck(Event().stageData[0].enemyDeckID);

  // A pointer, because the second match has a manager of its own and this one is set again.
  BattleManager* battle = &StartBattle();
  EXPECT_EQ(battle->GetHero(false)->rawCardData, enemy->deckHero);
  game.PressKey(Key::Back);
  game.Tap("Concede");
  LeaveBattle(*battle);
  EXPECT_EQ(Popup().attemptsLeftText->GetText(), "3");
  // With the animation pending, the back key must not close the popup, as the assertion below
  // confirms.
  game.PressKey(Key::Back);
  WaitForAnimation();
  EXPECT_EQ(Popup().attemptsLeftText->GetText(), "2");
  ASSERT_TRUE(Popup().isOpen());

  battle = &StartBattle();
  game.clock.Advance(ShortestBattle());  // The battle is not fought, but takes its time.
  battle->DeadHero(false, BattleResult::BattleVictory);
  LeaveBattle(*battle);
  EXPECT_TRUE(game.IsOn("Event/Enemy"));
  WaitForAnimation();
  // The win moves the stage from 0 to 1, where the chest waits. Opening it makes the stage 2,
  // which is what the restarted game must show, with the attempts still at 2 since a win costs
  // none.
  EXPECT_EQ(Record().CurrentStage, 1);

  const int gems = Profile().playerGems;
  game.Run(0.2);
  game.Tap("Event/Chest");
  game.WaitFor("EventsPopup/Reveal");
  WaitForAnimation();
  game.Run(61);  // The minute's redraw must leave the prize where it is.
  EXPECT_TRUE(game.IsOn("Reveal/Prize"));
  EXPECT_EQ(Popup().prizeText->GetText(), "40");
  CloseReveal();
  // The prize is read from the account here and from the profile after the restart, so both must
  // have gained the 40.
  EXPECT_EQ(Account().Gems().Balance(), gems + 40);

  game.Restart();
  WaitForMainMenu(game);
  OpenEvents();
  EXPECT_EQ(Profile().playerGems, gems + 40);
  EXPECT_EQ(Record().CurrentStage, 2);
  EXPECT_EQ(Record().AttemptsLeft, 2);
}

TEST_F(EventJourneys, AWarlordIsUnlockedEvenIfTheFirstGrantFails) {
  SetLevel(3);
  OpenEvents();
  EXPECT_FALSE(game.IsOn("Map/City")) << "The player has the knights already";
  Select("Orc");
  Enter();
  Play(true);
  OpenChest();
  CloseReveal();
  EXPECT_GT(Profile().GetTotalUnopenedPacks(), 0);
  Play(true);

  // The chest is opened, the warlord does not arrive, and the game starts over.
  faults->Next("grantNewWarlord", Fault::Fail);
  game.Tap("Event/Play");
  // The failed grant leads out of the event to the choice of account, so the test has to sign in
  // again before it can return to the map.
  game.Tap(Label("Play with this device's account"));
  WaitForMainMenu(game);
  OpenEvents();
  Select("Orc");
  // A win, a chest and a second win make 3. The failed chest did not move the stage on, so it can
  // be opened again.
  EXPECT_EQ(Record().CurrentStage, 3);
  OpenChest();
  const RawCardScript* warlord = Profile().WarlordOfArmy(CardArmy::Orcs);
  EXPECT_EQ(Popup().displayIndividualCard->rawCardData, warlord);
  CloseReveal();
  // Once the warlord is owned, the Orc place leaves the map and the selection falls back to the
  // campaign.
  EXPECT_FALSE(game.IsOn("Map/Orc"));
  EXPECT_EQ(Event().uniqueId, "Campaign1");

  game.Restart();
  WaitForMainMenu(game);
  EXPECT_TRUE(Profile().isHeroOwned(warlord));
}

TEST_F(EventJourneys, AMineIsUnlockedAndTheNextComesIntoSight) {
  SetLevel(2);
  OpenEvents();
  EXPECT_FALSE(game.IsOn("Map/WestMountains"));
  Select("EastPlains");
  Enter();
  Play(true);
  Play(true);
  OpenChest();
  EXPECT_TRUE(game.Shows("30m"));
  CloseReveal();
  EXPECT_EQ(Profile().availableMines.size(), 1);
  // Before the first mine was won this place was missing from the map. Now it is there, but
  // locked.
  EXPECT_TRUE(game.IsOn("Map/WestMountains/Lock"));

  game.Restart();
  WaitForMainMenu(game);
  // Still 1: the mine was stored, and loading it again does not add a second.
  EXPECT_EQ(Profile().availableMines.size(), 1);
}

TEST_F(EventJourneys, TheFreeArenaNeedsNoGemsIsClaimedAndThenHasItsPrice) {
  SetLevel(3);
  SetGems(0);
  OpenEvents();
  Select("Vampire2");
  EXPECT_TRUE(game.IsOn("Start/FreeEntry"));
  game.Tap("Event/Start");
  game.Run(1);
  EXPECT_TRUE(game.IsOn("EntrancePaid")) << "The arena has a price, though none was taken today";
  FinishEntering();
  EXPECT_EQ(Record().AttemptsLeft, 3);
  game.Tap("Event/Play");
  game.WaitForScene("ClosedDeckMenu");
  // The deck is chosen through the profile and not by taps on the menu.
  Await([](auto done) { Profile().ChooseClosedDeck(0, done); });

  Play(true, MatchType::ClosedDeckBot);
  EXPECT_TRUE(game.IsOn("SeeDeck"));
  EXPECT_TRUE(game.Shows("Victories: 1"));
  // Three losses use up the 3 attempts, which ends the run: the chest appears although the run had
  // a single victory.
  for (int i = 0; i < 3; ++i) Play(false, MatchType::ClosedDeckBot);
  EXPECT_TRUE(game.IsOn("Event/Chest"));
  EXPECT_FALSE(game.IsOn("Event/Start"));

  SetLevel(3);
  game.Tap("Event/Play");
  game.WaitFor("Event/Start");
  EXPECT_EQ(Profile().pendingTournamentRewards.size(), 1);
  EXPECT_FALSE(game.IsOn("Start/FreeEntry"));
  // The free entry is spent and the player came with 0 gems, so the paid entry is shown but cannot
  // be used.
  EXPECT_TRUE(Popup().gemStartButton->inactiveState());
  game.WaitFor(Menu().tournamentResultPopup);
}

TEST_F(EventJourneys, ATournamentTurnsAGuestAwayAndAsksBeforeASecondEntry) {
  SetLevel(5);
  SetGems(250);
  OpenEvents();
  Select("EastPlains2");
  game.Tap("Event/Start");
  game.WaitFor(Menu().chooseNamePopup);  // The first step of registration.
  game.Run(1);
  game.PressKey(Key::Back);
  game.Run(1);
  // A guest who backs out of registration has paid nothing.
  EXPECT_EQ(Profile().playerGems, 250);

  Register();
  // Set again after registering, so that the sums below start from a known 250: the first entry
  // leaves 150, the second 50.
  SetGems(250);
  Enter();
  EXPECT_EQ(Account().Gems().Balance(), 150);
  EXPECT_TRUE(game.Shows("None yet"));
  Play(true, MatchType::TournamentBot);
  Play(false, MatchType::TournamentBot);
  game.Run(0.5);
  // Victories over matches played: one win and one loss give 1/2.
  EXPECT_THAT(Popup().tournamentCurrentScore->GetText(), testing::EndsWith("\n1/2"));
  EXPECT_THAT(Popup().tournamentRankingScore->GetText(), testing::EndsWith("\n1"));
  for (const bool byTheButton : {true, false}) {
    game.Tap("Tournament/Leaderboard");
    game.WaitForText("1/10\n(1)");
    game.Run(0.5);
    byTheButton ? game.Tap("LeaderboardsPopup/Close") : game.PressKey(Key::Back);
    game.WaitUntil(
        "the leaderboard closed", [&] { return !game.IsOn("LeaderboardsPopup"); }, 3);
  }

  SetLevel(5);
  Popup().RefreshDungeonMenu();
  game.Tap("Tournament/Restart");
  // Cancelling must cost nothing. The 50 gems checked below fit a single fee of 100 taken from
  // 150.
  game.Tap("EventQuestion/Cancel");
  game.Tap("Tournament/Restart");
  game.Tap("EventQuestion/Ok");
  FinishEntering();
  EXPECT_EQ(Profile().playerGems, 50);
  EXPECT_THAT(Popup().tournamentCurrentScore->GetText(), testing::EndsWith("\n0/0"));
  // The new run starts at 0/0, while the best score keeps the win of the run given up.
  EXPECT_THAT(Popup().tournamentBestScore->GetText(), testing::EndsWith("\n1/10"));

  game.Tap("Event/Play");
  game.WaitForScene("Battle");
  EXPECT_EQ(MatchContext::playMode, PlayModes::Tournament);
}

TEST_F(EventJourneys, TheTournamentsLastMatchLeavesItSelected) {
  Register();
  SetLevel(5);
  SetGems(100);
  OpenEvents();
  Select("EastPlains2");
  Enter();
  // The rival's score is set on the server before the first match and is far out of reach, so the
  // player can come second at best.
  TestClient rival(server.Connect());
  server.PlayerWithId(rival.SignIn("device of a rival"))
      .SetStatistic(Event().eventStatName, 100'000'000);
  // One round more than the ten matches that the score counts. It must still end at 10/10.
  for (int match = 0; match < 11; ++match) SkipMatch(true, MatchType::TournamentBot);
  WaitForAnimation();
  EXPECT_EQ(Profile().tournamentRank, 1) << "Behind the rival, counting from 0";
  EXPECT_EQ(Event().uniqueId, "Tournament");
  EXPECT_THAT(Popup().tournamentCurrentScore->GetText(), testing::EndsWith("\n10/10"));
}

}  // namespace
}  // namespace sb
