// What a client of its own making gains on the server's accounts: gifts for accounts made to name
// one referrer, and names that only look like those that are refused.
#include "bench/benchmark.h"
#include "support/hostile_accounts.h"
#include "support/server_process.h"

namespace sb {

void MeasureReferralGifts(Bench& bench, const ServerProcess& server) {
  bench.ReportAtMost("referral_gifts_from_19", ReferralGiftsCollected(server.Url(), 19), 5);
}

void MeasureLookalikeNames(Bench& bench, const ServerProcess& server) {
  const int taken = static_cast<int>(LookalikeNamesTaken(server.Url()).size());
  bench.ReportAtMost("lookalike_names_taken", taken, 0);
}

}  // namespace sb
