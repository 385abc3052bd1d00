// The whole game but its window: device, connection, input and stage, wired together and stepped a
// frame at a time. The program, the tests, the pilot and the benchmarks all run this.
#pragma once

#include <memory>

#include "app/scenes.h"
#include "device/device.h"
#include "engine/input/input_queue.h"
#include "engine/kept_language.h"

namespace sb {

class Connection;

class Game {
 public:
  // The first scene, unless its name is empty, is built at the end of the first step. Throws when
  // the data folder or the content cannot be used.
  Game(DeviceOptions deviceOptions, std::unique_ptr<Connection> connection,
       SceneTable scenes = GameScenes(), const std::string& firstScene = OpeningScene());
  ~Game();

  // A frame, up to its drawing.
  void Step(float seconds);

 private:
  Device device;
  KeptLanguage language;
  std::unique_ptr<Connection> connection;

 public:
  InputQueue input;
  Stage stage;  // Last, so that the scene goes while all that it uses is still there.
};

}  // namespace sb
