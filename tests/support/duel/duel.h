// A whole online match between two real games, each in its own process, with the server and a bad
// network between them. The seed settles the decks, the moves, the frame rates, the delays and the
// cuts. After every move the rule states of the two are compared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "menu/match_context.h"

namespace sb {

struct DuelReport {
  int movesCompared = 0;
  int abilitiesUsed = 0;
  int movesTakenBack = 0;
  int cuts = 0;
  int serverCuts = 0;  // Of both lines at once, or stalls of the server. Also among the cuts.
  int longStalls = 0;  // Of the server, longer than a device's countdown. Among the above.
  int restarts = 0;    // Of the server, killed and started again. Among the server cuts.
  int restartsPastCountdown = 0;  // After the devices have given up. Among the above.
  bool playedOut = false;         // To a warlord's death, on both devices.
  int closedGames = 0;            // For good, mid-match, as a crash or a pulled plug would.

  // Each is empty when all is well, and otherwise says what happened and after which move.
  std::string desync;
  std::string stuck;
  std::string doubleResult;
  std::string bothLost;
  std::string refusedResult;        // By the back end's rules, which an honest game never breaks.
  std::string unrecordedResult;     // A side without its result where the mode keeps it.
  std::vector<std::string> errors;  // Logged by a device, and not due to a cut.

  std::string Problems() const;
};

// The seed also picks the kind of match.
DuelReport PlayDuel(std::uint64_t seed);
// The first device waits in the room, and the second finds it there.
DuelReport PlayDuel(std::uint64_t seed, PlayModes firstMode, PlayModes secondMode);

}  // namespace sb
