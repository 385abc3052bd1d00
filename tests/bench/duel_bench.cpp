// Online matches between two game processes over a bad network.
#include "base/math.h"
#include "bench/benchmark.h"
#include "support/duel/duel.h"

namespace sb {
namespace {

// Games closed for good mid-match, and the matches with a side whose result was not kept.
struct KeptResults {
  int closedGames = 0;
  int unrecorded = 0;

  // A match adds at most one to unrecorded, even if both sides lost their result, but as many
  // closed games as it had.
  void Add(const DuelReport& report) {
    closedGames += report.closedGames;
    unrecorded += !report.unrecordedResult.empty();
  }
  void ReportTo(Bench& bench) const {
    bench.Report("closed_games", closedGames);
    bench.ReportAtMost("unrecorded_results", unrecorded, 0);
  }
};

void RunDuels(Bench& bench) {
  // The counters of this line and the next only show how much the matches went through, and have
  // no limit. Those of the third must all end at 0.
  int moves = 0, abilities = 0, takenBack = 0, cuts = 0, serverCuts = 0, longStalls = 0;
  int playedOut = 0, restarts = 0, restartsPastCountdown = 0;
  int desyncs = 0, stuck = 0, doubleResults = 0, bothLost = 0, refusedResults = 0, errors = 0;
  KeptResults kept;
  for (int i = 0; i < bench.count; ++i) {
    const DuelReport report = PlayDuel(bench.NextSeed());
    // Fails at once, while this match's seed is still the last one given out, and then goes on to
    // the next match.
    if (const std::string problems = report.Problems(); !problems.empty()) bench.Fail(problems);
    moves += report.movesCompared;
    abilities += report.abilitiesUsed;
    takenBack += report.movesTakenBack;
    cuts += report.cuts;
    serverCuts += report.serverCuts;
    longStalls += report.longStalls;
    restarts += report.restarts;
    restartsPastCountdown += report.restartsPastCountdown;
    playedOut += report.playedOut;
    // These fields hold a description, empty when nothing went wrong, so each adds at most one for
    // a match. The errors are counted singly.
    desyncs += !report.desync.empty();
    stuck += !report.stuck.empty();
    doubleResults += !report.doubleResult.empty();
    bothLost += !report.bothLost.empty();
    refusedResults += !report.refusedResult.empty();
    errors += Count(report.errors);
    kept.Add(report);
  }

  // Printed without limits, to tell whether zeros further down mean much: a run without cuts or
  // restarts has hardly tried the network.
  bench.Report("matches", bench.count);
  bench.Report("played_out", playedOut);
  bench.Report("moves_compared", moves);
  bench.Report("abilities_used", abilities);
  bench.Report("moves_taken_back", takenBack);
  bench.Report("cuts", cuts);
  bench.Report("server_cuts", serverCuts);
  bench.Report("long_server_stalls", longStalls);
  bench.Report("server_restarts", restarts);
  bench.Report("restarts_past_countdown", restartsPastCountdown);
  bench.ReportAtMost("desyncs", desyncs, 0);
  bench.ReportAtMost("stuck", stuck, 0);
  bench.ReportAtMost("double_results", doubleResults, 0);
  bench.ReportAtMost("both_lost", bothLost, 0);
  bench.ReportAtMost("refused_results", refusedResults, 0);
  bench.ReportAtMost("unexpected_errors", errors, 0);
  kept.ReportTo(bench);
}

// Constructing it is enough to enter it in the table under "duel".
const Benchmark kDuel("duel", "Online matches between two game processes", 100, RunDuels);

}  // namespace
}  // namespace sb
