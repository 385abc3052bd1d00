#include "app/game.h"

#include "base/log.h"
#include "cards/content/game_content.h"
#include "net/connection.h"

namespace sb {

Game::Game(DeviceOptions deviceOptions, std::unique_ptr<Connection> connection, SceneTable scenes,
           const std::string& firstScene)
    : device(std::move(deviceOptions)),
      language(device.DataFolder() / "language"),
      connection(std::move(connection)),
      stage(std::move(scenes)) {
  GameContent::Get();  // Bad content stops the game here, and not in the middle of a scene.
  if (!firstScene.empty()) Stage::LoadScene(firstScene);
}

Game::~Game() = default;

void Game::Step(float seconds) {
  stage.BeginFrame(seconds);
  RunProtected("the connection", [this] { connection->Poll(); });
  RunProtected("a device service", [this] { device.Update(); });
  input.Dispatch();
  stage.RunFrame();
  language.SaveIfChanged();
}

}  // namespace sb
