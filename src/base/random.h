// The random source for choices that no second device has to repeat. It is not for secrets.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace sb {

class Random {
 public:
  // Makes this thread's draws repeatable. Without it they differ from run to run.
  static void Seed(std::uint64_t seed);

  // An empty range gives `min`.
  static int Range(int min, int maxExclusive);
  static float Range(float min, float max);
  static float Value() { return Range(0.0f, 1.0f); }
  // A fresh id in the usual 36 characters.
  static std::string Guid();

  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      std::swap(list[i], list[Range(0, i + 1)]);
    }
  }

  // The list must not be empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }
};

}  // namespace sb
