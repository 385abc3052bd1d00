// The engine alone: an empty stage and input, with no device, back end or content. For tests of
// controls and of anything else that a test can build under Root().
#pragma once

#include "engine/input/input_queue.h"
#include "engine/scene/stage.h"
#include "support/rig.h"

namespace sb {

class EngineRig : public Rig {
 public:
  explicit EngineRig(SceneTable scenes = {}, int width = 1280, int height = 720);

  Node* Root() const { return Stage::SceneRoot(); }

  InputQueue input;

 private:
  void RunFrame(float seconds) override;

  std::optional<Stage> stage;
};

}  // namespace sb
