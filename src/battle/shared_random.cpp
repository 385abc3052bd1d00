/*
 * Makes a circular list of random numbers, or takes over one with its position, and draws from it.
 * After Adopt, the same calls in the same order give the same results on both devices.
 * GetRandomOrder draws through GetRandomInt and so moves the shared position too.
 */
#include "battle/shared_random.h"

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "base/math.h"
#include "base/random.h"

namespace sb {

void SharedRandom::GenerateRandomNumbers() {
  randomNumbers.resize(kListSize);
  for (int& number : randomNumbers) number = Random::Range(0, kValueLimit);
  randomNumbersIndex = 0;
}

bool SharedRandom::Adopt(const std::vector<int>& numbers, int index) {
  const auto isInRange = [](int number) { return number >= 0 && number < kValueLimit; };
  // Only the sender's deck has been shuffled with it so far.
  if (Count(numbers) != kListSize || !isInRange(index) || !std::ranges::all_of(numbers, isInRange))
    return false;
  randomNumbers = numbers;
  randomNumbersIndex = index;
  return true;
}

int SharedRandom::GetRandomInt(int minValueIncl, int maxValueExcl) {
  if (randomNumbers.empty()) {
    Log::Error("A random number was drawn before the shared list was made");
    return 0;
  }
  if (minValueIncl + 1 >= maxValueExcl) return minValueIncl;

  const int number = randomNumbers[randomNumbersIndex++ % Count(randomNumbers)];
  // For the range 3 to 7 and the number 250, this gives 3 + 250 % 4 = 5.
  return minValueIncl + number % (maxValueExcl - minValueIncl);
}

std::vector<int> SharedRandom::GetRandomOrder(int numElements) {
  std::vector<int> free(numElements);
  std::iota(free.begin(), free.end(), 0);

  std::vector<int> order;
  while (!free.empty()) {
    // The last number left takes no draw, so an order of three uses two.
    const auto picked = free.begin() + GetRandomInt(0, Count(free));
    order.push_back(*picked);
    free.erase(picked);
  }
  return order;
}

}  // namespace sb
