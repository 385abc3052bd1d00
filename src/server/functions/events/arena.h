// Closed-deck runs. One is open from its entrance until its reward has been claimed.
#pragma once

namespace sb {

struct CallContext;

// Returns what the entrance costs: nothing for the day's free run.
int BeginArenaRun(const CallContext& call, int usualPrice);

}  // namespace sb
