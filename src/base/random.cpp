/*
 * Draws all random values from one generator per thread, seeded from the system on first use
 * unless Seed replaces its state.
 */
#include "base/random.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <random>

namespace sb {
namespace {

std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one: 0 and 3 give 0, 1 or 2.
  return std::uniform_int_distribution(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  return min + (max - min) * std::generate_canonical<float, 24>(Generator());
}

std::string Random::Guid() {
  // The shared generator is used here too, so Seed makes ids repeat.
  return to_string(boost::uuids::basic_random_generator<std::mt19937_64>(Generator())());
}

}  // namespace sb
