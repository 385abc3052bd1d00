/*
 * Seeds the random numbers before building the stage, and dispatches input between a frame's start
 * and its run.
 */
#include "support/engine_rig.h"

#include "base/random.h"

namespace sb {

EngineRig::EngineRig(SceneTable scenes, int width, int height) {
  Random::Seed(1);
  SetWindowSize(width, height);
  stage.emplace(std::move(scenes));
}

void EngineRig::RunFrame(float seconds) {
  stage->BeginFrame(seconds);
  input.Dispatch();
  stage->RunFrame();
}

}  // namespace sb
