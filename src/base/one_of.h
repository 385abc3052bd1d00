// Comparing a value with several others.
#pragma once

namespace sb {

template <class T>
constexpr bool IsOneOf(T value, auto... candidates) {
  return ((value == candidates) || ...);
}

}  // namespace sb
