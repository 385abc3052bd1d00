// What one player behind an address that others share takes from them, and what a thief keeps of an
// account once its password has been reset: each against a server program of its own.
#include "bench/benchmark.h"
#include "support/hostile_accounts.h"
#include "support/server_process.h"
#include "support/shared_address.h"
#include "support/temp_folder.h"

namespace sb {

void MeasureNeighbourSignIns(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const NeighbourSignIns outcome = SignInBesideAHostileNeighbour(server.Url(), "127.0.0.7");
  bench.ReportAtLeast("neighbour_sign_ins", outcome.signedIn, 18);
}

void MeasureWritesAtFullAddress(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const bool written = NewAccountWritesAtFullAddress(server.Url(), "127.0.0.8");
  bench.ReportAtLeast("new_account_writes_at_full_address", written ? 1 : 0, 1);
}

void MeasureRevokedRelay(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  bench.ReportAtMost("revoked_relay_answers", RevokedRelayAnswers(server.Url(), folder.Path()), 0);
}

}  // namespace sb
