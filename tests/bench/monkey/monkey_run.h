// One seeded run of the monkey, with the checks that are made on the way.
#pragma once

#include <cstdint>

namespace sb {

class Bench;

// Plain data, since it is shared with the process that makes the run and may die in it.
struct MonkeyTally {
  int inputs = 0;
  std::uint32_t scenesSeen = 0;  // A bit for each scene, in the order of the table.
  int faults = 0;
  int deadEnds = 0;
  int profilesCompared = 0;
  int profileMismatches = 0;
};

// The seed also settles where the run begins. It ends early at a fault or a dead end.
void RunMonkey(Bench& bench, std::uint64_t seed, int inputs, MonkeyTally& tally);

}  // namespace sb
