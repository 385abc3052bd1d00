// The chests of an event.
#pragma once

namespace sb {

class EventRun;
struct CallContext;

// A warlord's chest stays until the game has fetched the warlord, so that a grant that is cut short
// can be made again. This tells that it has.
bool HasTakenItsWarlord(const CallContext& call, const EventRun& run);

// So that a chest of an earlier run is not mistaken for the same chest of a new one.
void ForgetOpenedChest(const CallContext& call);

}  // namespace sb
