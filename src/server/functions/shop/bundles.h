// A bundle is paid for by one call and handed over by another. In between it is owed.
#pragma once

#include <string>

namespace sb {

struct CallContext;

void OweBundle(const CallContext& call, const std::string& bundleId);
// For a game that never came to ask.
void GrantOwedBundles(const CallContext& call);

}  // namespace sb
