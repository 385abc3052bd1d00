// The upkeep of an account at sign-in.
#pragma once

namespace sb {

struct CallContext;

// A game reads the inventory and the read-only data before it calls "onPlayerConnected", so what
// they must show has to be settled by then: a new account's purse, today's allowances.
void SettleAccount(CallContext& call);

}  // namespace sb
