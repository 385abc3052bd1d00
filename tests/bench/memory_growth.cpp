#include "bench/memory_growth.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "battle/battle_manager.h"
#include "bench/benchmark.h"
#include "engine/draw/renderer.h"
#include "menu/match_context.h"
#include "support/game_rig.h"
#include "support/main_menu.h"

namespace sb {
namespace {

constexpr int kBattlesToFillTheCaches = 10;
constexpr int kBattles = 100;
constexpr int kBattlesCompared = 10;
constexpr int kMinutesInTheLongestBattle = 180;

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void Draw() { Renderer::Current().DrawFrame(Stage::Current()); }

void VisitMenus(GameRig& game) {
  for (const char* scene : {"CardsMenu", "ShopMenu", "GameMenu"}) {
    game.LoadScene(scene);
    game.Run(1.5);
    Draw();
  }
}

// The computer plays both sides, and the board is drawn once a minute.
void PlayBattle(GameRig& game) {
  MatchContext::playMode = PlayModes::Practice;
  MatchContext::AIBattle = true;
  game.LoadScene("Battle");
  game.Tap("SelectEnemy");
  const BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
  const auto isOver = [&] { return battle.GetUIState() == UIstateOptions::postBattle; };
  for (int minutes = 0; !game.RunUntil(isOver, 60); ++minutes) {
    if (minutes == kMinutesInTheLongestBattle) game.Fail("The battle does not end");
    Draw();
  }
  Draw();
  game.PressKey(Key::Back);
  WaitForMainMenu(game);
}

// Returns the resident megabytes after each.
std::vector<double> PlayRounds(GameRig& game, int rounds) {
  std::vector<double> megabytes;
  for (int i = 0; i < rounds; ++i) {
    PlayBattle(game);
    VisitMenus(game);
    megabytes.push_back(ResidentMegabytes());
  }
  return megabytes;
}

}  // namespace

void MeasureMemoryGrowth(Bench& bench) {
  GameRig game({.seed = bench.NextSeed()});
  EnterMainMenu(game);
  PlayRounds(game, kBattlesToFillTheCaches);
  // One reading is higher by up to 150 MB of pixels that are being painted or sent to the driver at
  // that moment, which even the median of ten carries from run to run. What stays, a leak or a
  // heap that keeps what is freed, raises every reading, the quietest among them too. So the
  // lowest of the first ten is set against the lowest of the last ten.
  const double first = std::ranges::min(PlayRounds(game, kBattlesCompared));
  PlayRounds(game, kBattles - 2 * kBattlesCompared);
  const double last = std::ranges::min(PlayRounds(game, kBattlesCompared));
  bench.ReportAtMost("rss_growth_mb", last - first, 10);
}

}  // namespace sb
