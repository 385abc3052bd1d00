// Owns an object of a C library: CHandle<SDL_Surface, SDL_FreeSurface>.
#pragma once

#include <memory>

namespace sb {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using CHandle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace sb
