// Whole matches of the computer against itself, for the tests and the benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/battle_rig.h"

namespace sb {

struct MatchReport {
  bool finished = false;
  int turns = 0;
  double gameSeconds = 0;
  std::vector<std::string> problems;  // Logged errors, and cards that are not where they should be.
};

// The seed settles the decks, which it takes in turn from all that can be played, and all chance.
// `onTurnOpen` is called once a turn, when its side may move.
MatchReport PlayComputerMatch(BattleRig& rig, std::uint64_t seed,
                              const std::function<void()>& onTurnOpen = {});

}  // namespace sb
