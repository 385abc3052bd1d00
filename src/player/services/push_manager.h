// Listens to the push-message service for as long as it lives.
#pragma once

#include "engine/scene/object.h"

namespace sb {

class PushManager : public Object {
 public:
  void StartPushManager();
};

}  // namespace sb
