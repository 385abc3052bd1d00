// What a client of its own making costs the other players: the store's time for the dearest
// request that it may send, and the memory that the answers it never reads hold.
#include "bench/benchmark.h"
#include "support/hostile_load.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "support/test_client.h"

namespace sb {

void MeasureWideRequests(Bench& bench, const ServerProcess& server) {
  TestClient heavy(Connection::Remote(server.Url()));
  heavy.SignIn("heavy");
  double worst = 0;
  for (const HeavyRequest& each : HeavyRequests(heavy.Backend().Ticket())) {
    worst = std::max(worst, AnswerMs(server.Url(), each.request));
  }
  bench.ReportAtMost("wide_request_ms", worst, 20);
}

// On a server of its own, which tells addresses apart.
void MeasureUnreadAnswers(Bench& bench) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  bench.ReportAtMost("unread_answers_mb", UnreadAnswersMegabytes(server), 64);
}

}  // namespace sb
