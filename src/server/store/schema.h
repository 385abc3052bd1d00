// The tables of the store.
#pragma once

#include <span>

namespace sb {

// Step n takes a store from version n to n + 1. A step that has been released never changes.
std::span<const char* const> SchemaSteps();

}  // namespace sb
