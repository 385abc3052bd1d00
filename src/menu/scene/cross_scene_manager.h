// The back key of scenes that have no use of their own for it: it asks whether to quit.
#pragma once

#include "engine/scene/node.h"

namespace sb {

class CrossSceneManager : public Component {
 public:
  static inline Ref<CrossSceneManager> singletonManager;

  Ref<Node> exitPopup;

 private:
  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace sb
