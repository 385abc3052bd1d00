// How an operation of the player-data manager tells its caller that it has ended.
#pragma once

#include <functional>

#include "protocol/backend_error.h"

namespace sb {

using Completion = std::function<void(bool ok, const BackendError& error)>;
using CodeCompletion = std::function<void(BackendErrorCode code)>;

}  // namespace sb
