#include "bench/album_turns.h"

#include <time.h>

#include <algorithm>

#include "bench/benchmark.h"
#include "collection/album/card_album_manager.h"
#include "engine/draw/renderer.h"
#include "support/game_rig.h"
#include "support/main_menu.h"

namespace sb {
namespace {

// The game thread's own time, which a busy machine inflates less than the time on the wall. The
// renderer's helper threads are not in it.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Cost {
  double wallMs = 0;
  double cpuMs = 0;
};

// Each the longest of those frames.
Cost WorstFrame(GameRig& game, int frames) {
  Cost worst;
  for (int i = 0; i < frames; ++i) {
    const Stopwatch stopwatch;
    const double cpuStart = ThreadCpuMs();
    game.Step();
    Renderer::Current().DrawFrame(Stage::Current());
    worst.wallMs = std::max(worst.wallMs, 1000 * stopwatch.Seconds());
    worst.cpuMs = std::max(worst.cpuMs, ThreadCpuMs() - cpuStart);
  }
  return worst;
}

}  // namespace

void MeasureAlbumTurns(Bench& bench) {
  constexpr int kFramesOnAPage = 12;
  GameRig game({.seed = bench.NextSeed()});
  EnterMainMenu(game);
  game.LoadScene("CardsMenu");
  game.Tap("Header/Collection");
  game.Tap("ShowAll");
  game.Run(1);
  WorstFrame(game, kFramesOnAPage);

  auto& album = *game.Find<CardAlbumManager>("Album");
  std::vector<double> turns, cpuTurns;
  while (album.nextButton->IsActive()) {
    const Stopwatch stopwatch;
    const double cpuStart = ThreadCpuMs();
    album.ClickNextPage();
    const double clickMs = 1000 * stopwatch.Seconds();
    const double clickCpuMs = ThreadCpuMs() - cpuStart;
    const Cost frame = WorstFrame(game, kFramesOnAPage);
    turns.push_back(clickMs + frame.wallMs);
    cpuTurns.push_back(clickCpuMs + frame.cpuMs);
  }
  // The same page again, all painted: what any frame costs on this machine just now.
  const Cost still = WorstFrame(game, kFramesOnAPage);
  bench.Report("album_turns", turns.size());
  bench.Report("album_still_worst_ms", still.wallMs);
  bench.Report("album_turn_median_ms", Percentile(turns, 0.5));
  bench.Report("album_turn_worst_cpu_ms", std::ranges::max(cpuTurns));
  bench.ReportAtMost("album_turn_worst_ms", std::ranges::max(turns), 50);
}

}  // namespace sb
