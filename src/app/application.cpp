/*
 * Builds the windowed game in order of dependence and drives its frame loop. Each frame waits for
 * the pacer, polls the window's events into the game's input, follows focus and minimising, then
 * steps the game and draws its stage. The window's state is compared with two flags, so the stage
 * hears of changes only.
 */
#include "app/application.h"

#include "base/log.h"
#include "base/version.h"
#include "engine/draw/screen.h"
#include "net/connection.h"

namespace sb {
namespace {

std::unique_ptr<Connection> Connect(const Options& options) {
  return options.serverUrl.empty() ? Connection::InProcess(options.dataFolder, options.developer)
                                   : Connection::Remote(options.serverUrl, options.caFile);
}

DeviceOptions DesktopDevice(const Options& options) {
  return {.dataFolder = options.SaveFolder(),
          .touch = options.touch,
          .developer = options.developer,
          .useDesktopSession = true,
          .keepAwake = Window::KeepScreenAwake,
          .copyToClipboard = Window::CopyToClipboard};
}

}  // namespace

// The lock comes before the log, so a second game stops without touching the first one's log.
// Members go in reverse order: the game before the renderer and the window, the lock last.
Application::Application(const Options& options) : lock(options.dataFolder) {
  Log::ToFile(options.dataFolder / "game.log");
  Log::Info("Six Banners {} starts", ProgramVersion());
  std::unique_ptr<Connection> connection = Connect(options);
  window.emplace("Six Banners", options.window);
  renderer.emplace(window->Handle());
  audio.emplace();
  game.emplace(DesktopDevice(options), std::move(connection));
}

void Application::Run() {
  while (!window->IsClosed() && !game->stage.QuitRequested()) RunFrame();
  game->stage.RunQuitHooks();
  Log::Info("The game ends");
}

void Application::RunFrame() {
  const float seconds = pacer.WaitForFrame(Screen::TargetFrameRate());
  window->PollEvents(game->input);
  FollowWindowState();
  // Events are polled above even while minimised, or the window's return would go unnoticed.
  if (paused) return pacer.Restart();
  game->Step(seconds);
  RunProtected("drawing", [this] { renderer->DrawFrame(game->stage); });
}

void Application::FollowWindowState() {
  if (focused != window->IsFocused()) {
    focused = !focused;
    game->stage.SetFocused(focused);
  }
  if (paused != window->IsMinimised()) {
    paused = !paused;
    audio->SetPaused(paused);
    game->stage.SetPaused(paused);
  }
}

}  // namespace sb
