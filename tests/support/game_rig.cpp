#include "support/game_rig.h"

#include <fmt/core.h>

#include "app/game.h"
#include "base/random.h"
#include "net/connection.h"
#include "support/reach.h"
#include "support/run_state.h"
#include "support/test_server.h"

namespace sb {

GameRig::GameRig(GameRigOptions rigOptions) : options(std::move(rigOptions)) {
  if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.Path();
  Random::Seed(options.seed);
  Start();
}

GameRig::~GameRig() { Kill(); }

void GameRig::LoadScene(std::string_view name) {
  if (!Stage::Current().HasScene(name)) Fail(fmt::format("There is no scene named {}", name));
  Reach::ShortcutTo(name);
  Stage::LoadScene(name);
  Step();
}

void GameRig::Quit() {
  if (game) game->stage.RunQuitHooks();
  Kill();
}

void GameRig::Kill() {
  game.reset();
  ResetRunState();
}

void GameRig::Start() {
  if (game) throw RigError("The game is running already");
  usesFinger = options.touch;
  SetWindowSize(options.width, options.height);
  std::filesystem::create_directories(DataFolder());

  SceneTable scenes = options.extraScenes;
  scenes.merge(Reach::Watch(GameScenes()));
  const std::string firstScene = options.scene.value_or(OpeningScene());
  if (firstScene != OpeningScene()) Reach::ShortcutTo(firstScene);
  const DeviceOptions device{
      .dataFolder = DataFolder(), .touch = options.touch, .developer = options.developer};
  game = std::make_unique<Game>(device, Connect(), std::move(scenes), firstScene);
  Step();
}

void GameRig::Restart() {
  Quit();
  Start();
}

std::unique_ptr<Connection> GameRig::Connect() const {
  const Reach::GameConnection forTheGame;
  return options.connect
             ? options.connect(DataFolder())
             : TestServer({.dataFolder = DataFolder(), .grantsAnyWarlord = options.developer})
                   .Connect();
}

bool GameRig::QuitRequested() const { return game && game->stage.QuitRequested(); }

void GameRig::RunFrame(float seconds) {
  if (!game) throw RigError("The game is not running");
  const Reach::GameFrame ofTheGame;
  game->Step(seconds);
}

std::string GameRig::Circumstances() const {
  return fmt::format("{}, seed {}", Rig::Circumstances(), options.seed);
}

}  // namespace sb
