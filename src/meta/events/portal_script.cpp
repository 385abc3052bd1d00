/*
 * Repeats a portal's three effects in rounds of 3.8 seconds; the opening effect stays beneath the
 * idle one until both are destroyed.
 */
#include "meta/events/portal_script.h"

#include "engine/draw/effect.h"

namespace sb {

Routine PortalScript::PortalLoop() {
  while (true) {
    node->AddChild<Particles>("Opening", portalOpen);
    co_await Seconds(0.8f);
    node->AddChild<Particles>("Idle", portalIdle);
    co_await Seconds(2);
    node->DestroyChildren();
    node->AddChild<Particles>("Closing", portalClose);
    co_await Seconds(1);
    node->DestroyChildren();
  }
}

}  // namespace sb
