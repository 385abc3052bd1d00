// The game hands state from scene to scene in statics, which a real run loses with its process.
#pragma once

namespace sb {

// Puts each of them back as it is when the program starts.
void ResetRunState();

}  // namespace sb
