// How an operation or a function says no. Everything it has changed is rolled back.
#pragma once

#include <stdexcept>
#include <string>

#include "protocol/backend_error.h"

namespace sb {

// From a built-in operation the caller gets the code; from a function, the function's own error.
struct Refusal : std::runtime_error {
  Refusal(BackendErrorCode code, const std::string& why) : runtime_error(why), code(code) {}

  BackendErrorCode code;
};

[[noreturn]] inline void Refuse(const std::string& why,
                                BackendErrorCode code = BackendErrorCode::InvalidParams) {
  throw Refusal(code, why);
}

inline void Require(bool condition, const char* why,
                    BackendErrorCode code = BackendErrorCode::InvalidParams) {
  if (!condition) Refuse(why, code);
}

}  // namespace sb
