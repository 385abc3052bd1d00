// Asks whether to quit. It is built when it is needed and destroys itself.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class ExitGamePopup : public Component {
 public:
  void ClickQuit();
  void ClickStay();
  Handlers GetHandlers() override;

 private:
  void OnFrame() override;
};

// Shown at once.
ExitGamePopup* BuildExitGamePopup(Node* parent);

}  // namespace sb
