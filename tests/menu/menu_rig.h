// The engine and a device, which is all that a furnished scene needs.
#pragma once

#include "device/device.h"
#include "support/engine_rig.h"
#include "support/temp_folder.h"

namespace sb {

class MenuRig : public EngineRig {
 public:
  explicit MenuRig(SceneBuilder scene) : EngineRig({{"Menu", std::move(scene)}}) {}

  // Builds the scene afresh for a window of that size.
  void Show(int width = 1280, int height = 720) {
    SetWindowSize(width, height);
    Stage::LoadScene("Menu");
    Step(2);
  }

 private:
  TempFolder folder;
  Device device{{.dataFolder = folder.Path()}};
};

}  // namespace sb
