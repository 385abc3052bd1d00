// How long the game takes to its first frame, against a window that shows nothing. Each sample is
// a process of its own, so that none finds a driver loaded or a picture cached.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "app/application.h"
#include "bench/benchmark.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

// The child calls `onFrame` when its first frame is on the screen.
using Child = std::function<void(const std::function<void()>& onFrame)>;

double SecondsToFirstFrame(const Child& child) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
  const Stopwatch stopwatch;
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("cannot start a process");
  if (process == 0) {
    try {
      child([&] { _exit(write(channel[1], "!", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE); });
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
    _exit(EXIT_FAILURE);
  }

  close(channel[1]);
  char signal = 0;
  const bool drewFrame = read(channel[0], &signal, 1) == 1;
  const double seconds = stopwatch.Seconds();
  close(channel[0]);
  waitpid(process, nullptr, 0);
  if (!drewFrame) throw std::runtime_error("a process ended without drawing a frame");
  return seconds;
}

void ShowEmptyWindow(const std::function<void()>& onFrame) {
  const WindowOptions size;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(size.width, size.height, SDL_WINDOW_OPENGL, &window, &renderer)) {
    throw std::runtime_error(SDL_GetError());
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  onFrame();
}

void Run(Bench& bench) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  }
  std::vector<double> emptyWindow, game;
  for (int i = 0; i < bench.count; ++i) {
    const TempFolder dataFolder;
    emptyWindow.push_back(SecondsToFirstFrame(ShowEmptyWindow));
    game.push_back(SecondsToFirstFrame([&](const std::function<void()>& onFrame) {
      Application application({.dataFolder = dataFolder.Path()});
      application.RunFrame();
      onFrame();
    }));
  }
  bench.Report("empty_window_ms", 1000 * Percentile(emptyWindow, 0.5));
  bench.Report("first_frame_ms", 1000 * Percentile(game, 0.5));
  bench.ReportAtMost("first_frame_ratio", Percentile(game, 0.5) / Percentile(emptyWindow, 0.5), 3);
}

const Benchmark kStart("start", "Time to the first frame, over that of an empty window", 7, Run);

}  // namespace
}  // namespace sb
