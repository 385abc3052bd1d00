/*
 * Carries one seeded run from its starting state to its last input, and checks the game on the
 * way. Play prepares the account, then lets the monkey act until the inputs are used up or a fault
 * or dead end is tallied. At fixed intervals it compares the look of the screen with the last one,
 * and restarts the game to compare the device's belongings with the server's. Results go straight
 * into the caller's tally, so they outlast a run that dies.
 */
#include "bench/monkey/monkey_run.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "app/scenes.h"
#include "base/log.h"
#include "bench/benchmark.h"
#include "bench/monkey/monkey.h"
#include "cards/model/raw_card_script.h"
#include "engine/input/collider.h"
#include "menu/scene/blocking_overlay.h"
#include "player/player_data_manager.h"
#include "server/functions/pack_boxes.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/screen_reader.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {
namespace {

constexpr int kInputsBetweenLooks = 40;
constexpr int kInputsBetweenSignIns = 1000;
constexpr int kLongestWaitSeconds = 180;  // Of game time: longer than any time-out.
// The alarm's signal ends the process unless it is handled, so a hang shows up as a run that died.
constexpr unsigned kHangSeconds = 300;    // Of real time, for one input.

// The seed modulo Count picks the start, so Count must stay last: seed 9 gives 2, which is
// Developer.
enum class Start { NewPlayer, Rich, Developer, AfterTutorial, Registered, Prologue, Poor, Count };

// Gems, gold and the copies of each card.
using Belongings = std::map<std::string, int>;

PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

Belongings OnDevice() {
  Belongings owned{{"gems", Profile().playerGems}, {"gold", Profile().playerGold}};
  for (const OwnedCard& card : Profile().ownedCardsCollection.ownedCards) {
    // A card without copies gets no entry, because the maps are compared whole and a zero would
    // differ from a missing key.
    if (card.numberOfCopies != 0) owned[card.cardScript->uniqueId] = card.numberOfCopies;
  }
  return owned;
}

Belongings OnServer(const Player& player) {
  Belongings owned{{"gems", player.Gems().Balance()}, {"gold", player.Gold().Balance()}};
  for (const InventoryItem& item : player.Items().All()) {
    if (item.ItemClass == kCardItemClass) owned[item.ItemId] = item.RemainingUses.value_or(0);
  }
  return owned;
}

// Compares key and value together, so a differing amount stays on both sides: 50 gold here and 70
// there leaves "gold" in each result.
Belongings Without(Belongings owned, const Belongings& other) {
  std::erase_if(owned, [&](const auto& entry) { return std::ranges::count(other, entry) > 0; });
  return owned;
}

class MonkeyRun {
 public:
  MonkeyRun(Bench& bench, std::uint64_t seed, MonkeyTally& tally)
      : bench(bench),
        tally(tally),
        start(static_cast<Start>(seed % static_cast<int>(Start::Count))),
        server({.grantsAnyWarlord = start == Start::Developer}),
        game({.seed = seed,
              .touch = seed % 3 == 0,
              .developer = start == Start::Developer,
              .connect = [this](const auto&) { return server.Connect(network); }}) {}

  void Play(int inputs) {
    // Set up before Prepare, so that faults during the preparation count too. Only the first is
    // reported in words, but all are counted.
    const LogListener countFaults(LogLevel::Fault, [this](LogLevel, std::string_view) {
      if (tally.faults++ == 0) Fail("A fault was logged");
    });
    Prepare();
    while (tally.inputs < inputs && tally.faults + tally.deadEnds == 0) {
      // Each call replaces the alarm before it. The checks at the end of the round share the 300
      // seconds with the input.
      alarm(kHangSeconds);
      NoteScene();
      monkey.Act();
      // Counted once the input is over, so after a crash the tally holds the inputs that were
      // survived.
      ++tally.inputs;
      if (game.QuitRequested()) game.Restart();
      if (tally.inputs % kInputsBetweenLooks == 0) CheckForDeadEnd();
      if (tally.inputs % kInputsBetweenSignIns == 0) SignInAfresh();
    }
  }

 private:
  // A new player is left at the first screen, and the prologue needs only an offline warlord. The
  // others enter the main menu, and of those Rich, Developer and Registered go on to receive gems,
  // gold and packs.
  void Prepare() {
    game.frameSeconds = 1 / 20.0f;
    RegisterRival();
    if (start == Start::NewPlayer) return;
    if (start == Start::Prologue) {
      game.WaitForScene("LoginMenu");
      Profile().GrantOfflineWarlord(Profile().GetStarterHeroes().front());
      return game.LoadScene("PreTutorial");
    }

    game.WaitForScene("LoginMenu");
    const CardArmy army = Profile().GetStarterHeroes().at(game.options.seed % 2)->cardArmy;
    EnterMainMenu(game, {.army = army, .firstVisit = start == Start::AfterTutorial});
    if (start == Start::AfterTutorial) return game.LoadScene("PostTutorial");
    if (start == Start::Poor) return;
    if (start == Start::Registered) RegisterPlayer(game, "Monkey");
    if (start == Start::Developer) Profile().UnlockAllHeroes(BlockingOverlay::singletonOverlay);
    game.Run(5);
    const Player player = server.PlayerWithId(Profile().backendPlayerId);
    player.Gems().Earn(20000);
    player.Gold().Earn(5000);
    GrantPacks(player, PackKinds().front().first, PackKinds().front().second, 12);
    // The gifts were made on the server's account, without the device. Starting again lets the
    // device fetch them.
    game.Restart();
  }

  // Somebody to befriend, whose name is taken.
  void RegisterRival() {
    TestClient rival(server.Connect());
    rival.SignIn("another device");
    rival.Register("Rival");
  }

  void NoteScene() {
    static const SceneTable scenes = GameScenes();
    const auto scene = scenes.find(Stage::SceneName());
    // The bit is the scene's position in the table, so the mask has room for 32 scenes. A scene
    // that is not in the table leaves no mark.
    if (scene != scenes.end()) tally.scenesSeen |= 1u << std::distance(scenes.begin(), scene);
  }

  // What the player can tell apart, but for figures: a clock that ticks leads nowhere.
  std::string Look() const {
    std::string look = fmt::format("{} {}", Stage::SceneName(), game.Texts());
    // "Gold 120" and "Gold 95" become the same look. The parameter is unsigned because isdigit is
    // undefined for negative characters.
    std::erase_if(look, [](unsigned char c) { return std::isdigit(c); });
    for (const Collider* collider : SwitchedOnColliders()) {
      if (collider->enabled) look += collider->node->name;
    }
    return look;
  }

  // The same look twice, 40 inputs apart, is only a suspicion. The network is mended first, since
  // a fault may be what holds the game up. The buttons are tried again after the long wait, which
  // may have brought them back to life.
  void CheckForDeadEnd() {
    const std::string earlierLook = std::exchange(lastLook, Look());
    if (earlierLook != lastLook) return;
    monkey.MendNetwork();
    if (BackOrButtonLeadsOn() || WaitingLeadsOn(kLongestWaitSeconds) || BackOrButtonLeadsOn()) {
      return;
    }
    ++tally.deadEnds;
    Fail(fmt::format("A dead end, showing {}", game.Texts()));
  }

  bool WaitingLeadsOn(int seconds) {
    for (; seconds > 0; --seconds) {
      game.Run(1);
      if (game.QuitRequested() || Look() != lastLook) return true;
    }
    return false;
  }

  bool BackOrButtonLeadsOn() {
    // Points are kept instead of colliders, because Back or an earlier tap can remove a collider
    // before its turn.
    std::vector<Vec2> buttons;
    for (Collider* collider : SwitchedOnColliders()) {
      if (const auto point = Target(collider).HittablePoint()) buttons.push_back(*point);
    }
    game.PressKey(Key::Back);
    return WaitingLeadsOn(1) || std::ranges::any_of(buttons, [&](Vec2 button) {
             game.Tap(button);
             return WaitingLeadsOn(1);
           });
  }

  // Every other stretch between two sign-ins has a sound network. Then no answer is lost, and the
  // device must agree with the back end even before it has downloaded the account again.
  void SignInAfresh() {
    monkey.MendNetwork();
    // A fault still planned from the last stretch would otherwise strike the sign-in or the sound
    // stretch after it.
    network->ForgetPlans();
    // This has to come before the restart, which loads the account again and would hide a
    // difference. The first stretch has faults, so in a run of 5000 inputs it happens after 2000
    // and 4000.
    if (!monkey.upsetsNetwork) CompareProfiles("Without any connection fault");
    monkey.upsetsNetwork = !monkey.upsetsNetwork;
    game.Restart();
    if (game.RunUntil([] { return Stage::SceneName() != "Intro"; }, kLongestWaitSeconds)) {
      return CompareProfiles("After a fresh sign-in");
    }
    ++tally.deadEnds;
    Fail(fmt::format("The game does not start, showing {}", game.Texts()));
  }

  void CompareProfiles(std::string_view occasion) {
    const auto isAnswered = [] { return !Connection::Backend().IsWaiting(); };
    // A change whose answer is still under way would look like a mismatch.
    game.WaitUntil("the back end's answers", isAnswered, kLongestWaitSeconds);
    if (Stage::SceneName() == "Intro" || Stage::SceneName() == "LoginMenu") return;
    if (!Profile().IsLoggedIn()) return;

    ++tally.profilesCompared;
    const Belongings here = OnDevice();
    const Belongings there = OnServer(server.PlayerWithId(Profile().backendPlayerId));
    if (here == there) return;
    ++tally.profileMismatches;
    Fail(fmt::format("{}, the device has {} where the back end has {}", occasion,
                     Without(here, there), Without(there, here)));
  }

  void Fail(std::string_view problem) {
    bench.Fail(fmt::format("{}, after {} inputs:\n{}", problem, tally.inputs, monkey.Trail()));
  }

  Bench& bench;
  MonkeyTally& tally;
  // The order of these members matters. The server and the game are built from the start and the
  // network, and the game, which connects through the server, is destroyed before it.
  const Start start;
  const std::shared_ptr<NetworkFaults> network = std::make_shared<NetworkFaults>();
  TestServer server;
  GameRig game;
  Monkey monkey{game, *network};
  std::string lastLook;
};

}  // namespace

void RunMonkey(Bench& bench, std::uint64_t seed, int inputs, MonkeyTally& tally) {
  MonkeyRun(bench, seed, tally).Play(inputs);
}

}  // namespace sb
