// A bare stage that a test steps by hand.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "engine/scene/stage.h"

namespace sb {

class SteppedStage : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // BeginFrame passes the time on before RunFrame uses it; sixty steps make one second.
      stage.BeginFrame(1 / 60.0f);
      stage.RunFrame();
    }
  }
  Node* NewNode(std::string name = "node") { return Stage::SceneRoot()->AddChild(name); }
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  std::vector<std::string> trace;
  SceneBuilder buildNext = [](Node*) {};
  // The table calls buildNext through the fixture at load time, so a test may replace it after the
  // stage exists.
  Stage stage{{{"Next", [this](Node* root) { buildNext(root); }}}};
};

}  // namespace sb
