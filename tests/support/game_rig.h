// The real game without a window: seeded, on a virtual clock, with its own data folder and the
// back end in the process.
//
//   GameRig game;
//   game.WaitForScene("LoginMenu");
//   game.Tap(Label("Play"));
//   game.Restart();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/stage.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace sb {

class Connection;
class Game;

struct GameRigOptions {
  // Unless given, where the game itself begins. The empty name is an empty stage.
  std::optional<std::string> scene;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  bool touch = false;
  bool developer = false;
  std::filesystem::path dataFolder;  // Unless given, a temporary one.
  // Unless given, the in-process back end with its store in the data folder.
  std::function<std::unique_ptr<Connection>(const std::filesystem::path& dataFolder)> connect;
  SceneTable extraScenes;  // Beside the game's scenes, or in their place.
};

class GameRig : public Rig {
 public:
  // The first scene has been built when this returns.
  explicit GameRig(GameRigOptions options = {});
  ~GameRig() override;

  GameRigOptions options;  // A change counts from the next start.

  Node* Root() const { return Stage::SceneRoot(); }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  // Straight there, without the way that a player would take.
  void LoadScene(std::string_view name);

  // As when the window is closed; Kill skips the quit hooks, as a crash would.
  void Quit();
  void Kill();
  // A new run on the same data folder. The clock goes on.
  void Start();
  void Restart();
  bool QuitRequested() const;

 protected:
  void RunFrame(float seconds) override;

 private:
  std::string Circumstances() const override;
  std::unique_ptr<Connection> Connect() const;

  TempFolder temporaryFolder;
  std::unique_ptr<Game> game;
};

}  // namespace sb
