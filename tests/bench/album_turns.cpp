#include "bench/album_turns.h"

#include <algorithm>

#include "bench/benchmark.h"
#include "collection/album/card_album_manager.h"
#include "engine/draw/renderer.h"
#include "support/game_rig.h"
#include "support/main_menu.h"

namespace sb {
namespace {

double WorstFrameMs(GameRig& game, int frames) {
  double worst = 0;
  for (int i = 0; i < frames; ++i) {
    const Stopwatch stopwatch;
    game.Step();
    Renderer::Current().DrawFrame(Stage::Current());
    worst = std::max(worst, 1000 * stopwatch.Seconds());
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
  WorstFrameMs(game, kFramesOnAPage);

  auto& album = *game.Find<CardAlbumManager>("Album");
  std::vector<double> turns;
  while (album.nextButton->IsActive()) {
    const Stopwatch stopwatch;
    album.ClickNextPage();
    const double clickMs = 1000 * stopwatch.Seconds();
    turns.push_back(clickMs + WorstFrameMs(game, kFramesOnAPage));
  }
  bench.Report("album_turns", turns.size());
  bench.Report("album_turn_median_ms", Percentile(turns, 0.5));
  bench.ReportAtMost("album_turn_worst_ms", std::ranges::max(turns), 50);
}

}  // namespace sb
