// What clients of their own making take of the network that all players share: every connection,
// request bodies that never end, and large answers for small requests. Each on a server of its own
// that tells addresses apart.
#include "bench/benchmark.h"
#include "support/hostile_network.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

// Past what the server holds in all: 8192 connections, 256 from one address.
constexpr int kAddressesThatFillTheServer = 33;
constexpr int kHonestConnects = 5;
constexpr double kSecondsAfterClosing = 15;
constexpr int kAnswerAddresses = 12;
constexpr int kAnswerConnections = 16;
constexpr double kAnswerSeconds = 10;

}  // namespace

void MeasureFullServer(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  bench.ReportAtLeast("honest_connects_while_full",
                      HonestConnectsWhileFull(server, kAddressesThatFillTheServer, kHonestConnects,
                                              /*rejoin=*/false),
                      kHonestConnects);
}

void MeasureUnfinishedBodies(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const HeldMemory held =
      UnfinishedBodiesMegabytes(server, kAddressesThatFillTheServer, kSecondsAfterClosing);
  bench.ReportAtMost("unfinished_bodies_mb", held.whileHeld, 300);
  bench.ReportAtMost("unfinished_bodies_mb_after_closing", held.afterClosing, 100);
}

void MeasureLargeAnswers(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const AnswerFlood flood =
      FloodWithLargeAnswers(server, kAnswerAddresses, kAnswerConnections, kAnswerSeconds);
  bench.ReportAtMost("answer_kib_per_s_to_one_address", flood.kibPerSecondToOneAddress, 1024);
  bench.ReportAtMost("honest_p99_ms_under_large_answers", Percentile(flood.honestMs, 0.99), 50);
}

}  // namespace sb
