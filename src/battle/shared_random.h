// The list of random numbers that both devices of a match draw from, in the same order. No draw may
// depend on anything that only one device knows.
#pragma once

#include <vector>

namespace sb {

class SharedRandom {
 public:
  static constexpr int kListSize = 100;
  static constexpr int kValueLimit = 1000;  // Exclusive.

  std::vector<int> randomNumbers;  // Used round and round.
  int randomNumbersIndex = 0;      // The number of draws so far.

  void GenerateRandomNumbers();
  // Takes over the other device's list. False, and no change, for one that no device would make.
  bool Adopt(const std::vector<int>& numbers, int index);
  // A range of one value takes no draw.
  int GetRandomInt(int minValueIncl, int maxValueExcl);
  // A permutation of the numbers below `numElements`.
  std::vector<int> GetRandomOrder(int numElements);
};

}  // namespace sb
