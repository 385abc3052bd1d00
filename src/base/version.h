// The version of this build, shared by the game and the server.
#pragma once

#include <string_view>

namespace sb {

// A dotted number such as "1.0.0".
std::string_view ProgramVersion();

}  // namespace sb
