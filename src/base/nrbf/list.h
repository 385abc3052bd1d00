// A vector that MS-NRBF holds as a list rather than as an array.
#pragma once

#include <vector>

namespace sb::nrbf {

template <class T>
struct List : std::vector<T> {};

}  // namespace sb::nrbf
