// The main menu and its events popup, against a back end that the test can reach into.
#pragma once

#include <gmock/gmock.h>

#include "battle/match_type.h"
#include "cards/decks/owned_hero.h"
#include "engine/draw/text.h"
#include "menu/game_menu_manager.h"
#include "meta/events/menu_timed_events.h"
#include "player/player_data_manager.h"
#include "server/functions/matches.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/reach.h"
#include "support/test_server.h"

namespace sb {

// The tests tap and wait as a player would, and reach past the screen only to set up a state.
// Menu() and Popup() are looked up afresh on every call, because SkipMatch loads the menu scene
// again and a kept reference could be to the menu before it.
class EventsPopupFixture : public testing::Test {
 protected:
  explicit EventsPopupFixture(int width = 1280)
      : game({.width = width, .connect = [this](const auto&) { return server.Connect(faults); }}) {
    EnterMainMenu(game);
  }

  static PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }
  // This and Record() need a selected event. Both give the profile's own objects and not copies,
  // so what a test writes here is what the popup reads next.
  static TimedEventMainData& Event() { return *Profile().currentlySelectedEvent()->eventMainData; }
  static PlayerTimedEventData& Record() {
    return *Profile().currentlySelectedEvent()->eventPlayerData;
  }
  GameMenuManager& Menu() const { return *game.Find<GameMenuManager>("GameMenuManager"); }
  MenuTimedEvents& Popup() const { return *Menu().eventsPopup; }
  Player Account() const { return server.PlayerWithId(Profile().backendPlayerId); }

  // Turns a call with a completion into one that blocks: the game keeps running until the answer
  // sets the outcome. A refusal fails the test here, so callers need not check.
  void Await(const std::function<void(Completion)>& operation) {
    const Reach::Shortcut byTheTest;
    std::optional<bool> outcome;
    operation([&](bool ok, const BackendError&) { outcome = ok; });
    game.WaitUntil("an answer", [&] { return outcome.has_value(); });
    if (!*outcome) game.Fail("The back end refused");
  }

  // On the device and the back end alike, which refuses an event above the warlords' level too.
  void SetLevel(int level) {
    // Experience goes up in steps of 100 until the highest warlord is at the level. It is never
    // lowered, so a level already reached changes nothing.
    OwnedHero& hero = *Profile().currentHero();
    while (Profile().GetHighestWarlordLevel() < level) hero.expPoints += 100;
    Account().CharacterWithId(hero.backendCharacterId).data.Set("XP", hero.expPoints);
  }

  void SetGems(int gems) {
    // Spending the whole balance first makes the new one exact, whatever the account held.
    Account().Gems().Spend(Account().Gems().Balance());
    Account().Gems().Earn(gems);
    Profile().playerGems = gems;
  }

  void Register() {
    Await(
        [](auto done) { Profile().RegisterToBackend("Alda", "long secret", "a@b.example", done); });
  }

  void OpenEvents() {
    game.Tap("Events");
    game.WaitUntil("the events", [&] { return Popup().isOpen(); });
  }

  void Select(const std::string& place) { game.Tap("Map/" + place + "/Marker"); }

  void Enter() {
    game.Tap("Event/Start");
    FinishEntering();
  }

  // An event with no payment to confirm shows no dialog, so the tap on Ok depends on what is
  // there. The last three seconds are for the entrance to play out.
  void FinishEntering() {
    game.Run(1);
    if (game.IsOn("EntrancePaid")) game.Tap("EntrancePaid/Ok");
    game.Run(3);
  }

  // Reports the stage's match without fighting it, though after a battle's length, and comes back
  // to the menu.
  void SkipMatch(bool won, MatchType type = MatchType::EventAI) {
    // Other kinds of match have to be announced as started before the clock moves on and the
    // result is sent.
    if (type != MatchType::EventAI) {
      Await([=](Completion done) {
        Profile().NotifyRankedGameStarted(
            "", type, [=] { done(true, {}); }, [=] { done(false, {}); });
      });
    }
    game.clock.Advance(ShortestBattle());
    Await([=](auto done) { Profile().UpdateEventProgress(type, won ? 1 : 0, done); });
    game.LoadScene("GameMenu");
    game.Run(0.1);
  }

  void Play(bool won, MatchType type = MatchType::EventAI) {
    SkipMatch(won, type);
    WaitForAnimation();
  }

  void WaitForAnimation() {
    game.WaitUntil("the animation's end", [&] { return !Popup().eventAnimFlag; });
  }

  void OpenChest() {
    game.Tap("Event/Play");
    game.WaitFor("EventsPopup/Reveal");
    WaitForAnimation();
  }

  void CloseReveal() { game.Tap("RevealShade/Dismiss"); }

  // The order matters: the game connects through the server and the faults, so both are declared
  // before it and outlive it.
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  GameRig game;
};

}  // namespace sb
