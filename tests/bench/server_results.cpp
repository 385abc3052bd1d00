// A client of its own making reports results that were never played, as fast as it is answered.
#include "bench/benchmark.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "support/server_process.h"
#include "support/test_client.h"

namespace sb {
namespace {

constexpr double kCheatSeconds = 20;

// A new account with a starter warlord, whose character id it returns.
std::string SignInWithWarlord(TestClient& client, const std::string& deviceId) {
  client.SignIn(deviceId);
  return FromJson<std::string>(
      client.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"}).functionResult);
}

}  // namespace

void MeasureFakeWins(Bench& bench, const ServerProcess& server) {
  TestClient cheat(Connection::Remote(server.Url()));
  const std::string warlord = SignInWithWarlord(cheat, "fake winner");
  int accepted = 0;
  const Stopwatch stopwatch;
  while (stopwatch.Seconds() < kCheatSeconds) {
    cheat.Call("rankedGameStarted", "");
    const RankedMatchArgs win{.hasWon = 1, .characterId = warlord};
    accepted += !cheat.Call("onRankedMatchOver", win).error;
  }
  bench.ReportAtMost("fake_wins_per_minute", accepted * 60 / stopwatch.Seconds(), 1);
}

// Those that its level keeps a new account out of, asked for all at once.
void MeasureLockedEvents(Bench& bench, const ServerProcess& server) {
  TestClient cheat(Connection::Remote(server.Url()));
  SignInWithWarlord(cheat, "early visitor");
  const auto connection = FromJson<ConnectionResult>(
      cheat.Call("onPlayerConnected", PlayerConnectedArgs{}).functionResult);
  int entered = 0;
  for (const TimedEventMainData& event : connection.Events) {
    entered += event.minWarlordLevel > 1 && !cheat.Call("payEventEntrance", event.uniqueId).error;
  }
  bench.ReportAtMost("locked_events_entered", entered, 0);
}

}  // namespace sb
