// A portal that opens, whirls and closes for as long as it exists.
#pragma once

#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class PortalScript : public Component {
 public:
  Effect portalOpen;
  Effect portalIdle;
  Effect portalClose;

  void OpenPortal() { Start(PortalLoop()); }

 private:
  void OnCreated() override { OpenPortal(); }
  Routine PortalLoop();
};

}  // namespace sb
