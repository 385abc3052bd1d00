// The game in a window, with sound, in real time.
#pragma once

#include <optional>

#include "app/folder_lock.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio_device.h"
#include "engine/draw/renderer.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

namespace sb {

class Application {
 public:
  // Throws, with one line for the player, when the game cannot run.
  explicit Application(const Options& options);

  // Until the window is closed or the game quits.
  void Run();
  void RunFrame();

 private:
  void FollowWindowState();

  FolderLock lock;
  std::optional<Window> window;
  std::optional<Renderer> renderer;
  std::optional<AudioDevice> audio;
  std::optional<Game> game;
  FramePacer pacer;
  bool paused = false;
  bool focused = true;
};

}  // namespace sb
