#include "base/version.h"

namespace sb {

// Hands out SIXBANNERS_VERSION, which must be defined when this is compiled.
std::string_view ProgramVersion() { return SIXBANNERS_VERSION; }

}  // namespace sb
