// The real server program on loopback: how fast it commits, how quickly it relays, how much memory
// that takes, and whether an answered write survives a kill. COUNT is the number of kills.
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <thread>

#include "base/random.h"
#include "bench/benchmark.h"
#include "net/relay_view.h"
#include "server/settings.h"
#include "server/store/player.h"
#include "server/store/store.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "support/test_client.h"

namespace sb {

// These stand outside the unnamed namespace so that they refer to the functions defined in files
// such as server_accounts.cpp. Declared inside it they would be different functions, and the
// program would not link.
void MeasureReferralGifts(Bench& bench, const ServerProcess& server);
void MeasureLookalikeNames(Bench& bench, const ServerProcess& server);
void MeasureStrangerSeated(Bench& bench, const ServerProcess& server);
void MeasureStrangersInPersonalRooms(Bench& bench, const ServerProcess& server);
void MeasureRoomsTakenByName(Bench& bench, const ServerProcess& server);
void MeasureFakeWins(Bench& bench, const ServerProcess& server);
void MeasureLockedEvents(Bench& bench, const ServerProcess& server);
void MeasureCollectionsRead(Bench& bench, const ServerProcess& server);
void MeasureSpecialItemsSold(Bench& bench, const ServerProcess& server);
void MeasureFlood(Bench& bench, const std::filesystem::path& onDisk);
void MeasureWideRequests(Bench& bench, const ServerProcess& server);
void MeasureUnreadAnswers(Bench& bench);
void MeasureFullServer(Bench& bench);
void MeasureUnfinishedBodies(Bench& bench);
void MeasureLargeAnswers(Bench& bench);
void MeasureRoomChurn(Bench& bench, const std::filesystem::path& onDisk);
void MeasurePings(Bench& bench, const ServerProcess& server);
void MeasureDuelRoomAfterRestart(Bench& bench, const std::filesystem::path& onDisk);
void MeasureNeighbourSignIns(Bench& bench);
void MeasureWritesAtFullAddress(Bench& bench);
void MeasureRevokedRelay(Bench& bench);
void MeasureShownDecks(Bench& bench);

namespace {

constexpr int kWriters = 64;
constexpr int kRooms = 1000;
constexpr double kWriteSeconds = 3;
constexpr double kRelaySeconds = 10;
constexpr double kPatienceSeconds = 60;

// Beside this program, since a temporary folder may be in memory, where no commit is durable.
std::filesystem::path OnDisk() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> ListenOn(const std::string& address) {
  // All the clients come from this one machine, 2000 of them in MeasureRelay alone, so limits for
  // each address would get in the way of the load.
  return {"--listen", address, "--no-address-limits"};
}

// Polls everybody until the step says that it is done.
template <class Client>
void PollUntil(std::deque<Client>& clients, const std::function<bool()>& step) {
  // One thread serves all the clients in turn, so callbacks need no locks. The step is asked
  // before the first poll and again after each round. The short sleep and the time of a round are
  // part of any latency measured through this loop.
  for (const Stopwatch waited; !step();) {
    if (waited.Seconds() > kPatienceSeconds) throw std::runtime_error("the server is stuck");
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    for (Client& client : clients) client.connection->Poll();
  }
}

// Calls a writing function again as soon as it is answered. Each call also leaves a player event,
// by which the calls can be counted in the store.
struct Writer : TestClient {
  Writer(const std::string& url, int number) : TestClient(Connection::Remote(url)) {
    SignIn(fmt::format("writer {}", number));
  }

  // The next call is sent from within the answer to the last, so each writer has one call under
  // way at a time. A failed call is not counted, but the writer goes on.
  void Write() {
    ServerFunctionRequest request("updatePlayerLastMessageRead");
    request.recordPlayerEvent = true;
    Backend().Send(request, [this](const ServerFunctionResult& result) {
      if (!result.error) ++answered;
      if (writing) Write();
    });
  }

  bool writing = false;
  int answered = 0;
};

std::deque<Writer> SignInWriters(const std::string& url) {
  // A deque does not move its elements when it grows at the end. That matters here, since the
  // callbacks hold the address of their writer.
  std::deque<Writer> writers;
  for (int i = 0; i < kWriters; ++i) writers.emplace_back(url, i);
  return writers;
}

// Returns the number of answered calls.
int WriteFor(std::deque<Writer>& writers, double seconds, const std::function<void()>& atTheEnd) {
  for (Writer& writer : writers) {
    // Starts from zero in each round, to match LostWrites, which empties the events after each.
    writer.answered = 0;
    writer.writing = true;
    writer.Write();
  }
  const Stopwatch stopwatch;
  PollUntil(writers, [&] { return stopwatch.Seconds() >= seconds; });
  // In MeasureKills this kills the server while the writers are still busy. Were they stopped
  // first, the kill could meet an idle server and prove little.
  atTheEnd();
  for (Writer& writer : writers) writer.writing = false;
  // Waits for the calls under way, whether they are answered or fail. One left over would be
  // counted in the next round, or call back into a writer that is gone.
  PollUntil(writers, [&] {
    return std::ranges::none_of(writers, [](Writer& each) { return each.Backend().IsWaiting(); });
  });
  int answered = 0;
  for (const Writer& writer : writers) answered += writer.answered;
  return answered;
}

// The yardstick for MeasureCalls: one thread changes one row over and over, directly in a store on
// the same disk, with no server between.
double BareCommitsPerSecond() {
  const TempFolder folder(OnDisk());
  Store store(folder.Path() / "bare.sqlite");
  const DataBag row(store, "", "bare");
  int commits = 0;
  const Stopwatch stopwatch;
  while (stopwatch.Seconds() < kWriteSeconds) row.SetText("count", std::to_string(++commits));
  return commits / stopwatch.Seconds();
}

void MeasureCalls(Bench& bench, const ServerProcess& server) {
  std::deque<Writer> writers = SignInWriters(server.Url());
  const Stopwatch stopwatch;
  const int calls = WriteFor(writers, kWriteSeconds, [] {});
  // The time includes the wait for the last answers, because those answers are counted too.
  const double callsPerSecond = calls / stopwatch.Seconds();
  const double bare = BareCommitsPerSecond();
  bench.Report("calls_per_s", callsPerSecond);
  bench.Report("bare_commits_per_s", bare);
  // A ratio makes the limit independent of how fast the disk is: 900 calls against 1500 bare
  // commits a second gives 0.6, which passes on any machine.
  bench.ReportAtLeast("commit_ratio", callsPerSecond / bare, 0.5);
}

// One side of a battle. A move carries the time at which it was sent.
struct Mover : TestClient {
  // All movers add to one list, which must outlive them. The view is given this object's address,
  // so a mover must stay where it was built.
  Mover(const std::string& url, std::vector<double>& latenciesMs)
      : TestClient(Connection::Remote(url)), latenciesMs(latenciesMs) {
    view.On("Move", this, &Mover::Move);
  }

  void Move(double sentAt, const std::vector<int>&, const RelayPlayer& sender) {
    // The sender's own copy of a move is left out, since it says nothing of the way to the
    // opponent. Both ends run in this process and read the same clock, so the difference needs no
    // correction.
    if (!sender.isLocal) latenciesMs.push_back((Clock::RealSeconds() - sentAt) * 1000);
  }

  RelayView view{Relay(), "Battle"};
  std::vector<double>& latenciesMs;
};

void TakeSeats(std::deque<Mover>& movers) {
  for (int i = 0; i < Count(movers); ++i) {
    movers[i].Backend().Send(
        request::LoginWithDeviceId{.deviceId = fmt::format("mover {}", i), .createAccount = true});
  }
  // Each round takes every mover as far as it can go: from login to the relay, then from the lobby
  // to a room. The same calls are made again in later rounds until all are seated.
  PollUntil(movers, [&] {
    int seated = 0;
    for (int i = 0; i < Count(movers); ++i) {
      RelayClient& relay = movers[i].Relay();
      if (movers[i].Backend().IsLoggedIn()) relay.Connect("1.0");
      // Neighbours share a room: movers 6 and 7 both ask for "room 3".
      if (relay.InLobby()) relay.JoinOrCreateRoom(fmt::format("room {}", i / 2), {});
      // In a full room each of the two sees one other player, so the sum equals the number of
      // movers only once every pair is together.
      seated += Count(relay.OtherPlayers());
    }
    return seated == Count(movers);
  });
}

void MeasureRelay(Bench& bench, const ServerProcess& server) {
  std::vector<double> latenciesMs;
  std::deque<Mover> movers;
  for (int i = 0; i < 2 * kRooms; ++i) movers.emplace_back(server.Url(), latenciesMs);
  TakeSeats(movers);

  // With 1000 rooms that is 20,000 moves, one a second from each of the 2000 movers.
  const int moves = static_cast<int>(kRelaySeconds) * Count(movers);
  const std::vector<int> move{1, 4, -2, 0, 1, 0, 17, 9};
  int sent = 0;
  const Stopwatch stopwatch;
  PollUntil(movers, [&] {
    // Sends whatever is due by now: after half a second, 1000 moves in all. A late round catches
    // up at once, so the load does not sink when the server or this loop is slow.
    for (; sent < moves && sent < stopwatch.Seconds() * Count(movers); ++sent) {
      movers[sent % Count(movers)].view.CallAll("Move", Clock::RealSeconds(), move);
    }
    // Each move reaches one opponent, so there is one latency for each. A move that got lost would
    // keep this from coming true, and PollUntil would throw when its patience ends.
    return Count(latenciesMs) == moves;
  });
  bench.Report("relay_p50_ms", Percentile(latenciesMs, 0.5));
  bench.ReportAtMost("relay_p99_ms", Percentile(latenciesMs, 0.99), 5);
}

// The answered calls that the store does not hold. It clears the events for the next round.
int LostWrites(const std::filesystem::path& dataFolder, const std::deque<Writer>& writers) {
  // Opens the server's own file, so it is called between the kill and the next start.
  Store store(ServerSettings{dataFolder}.StoreFile());
  if (store.TextOf("PRAGMA integrity_check") != "ok") throw std::runtime_error("a damaged store");
  int lost = 0;
  for (const Writer& writer : writers) {
    const int stored =
        store.First("SELECT count(*) FROM events WHERE player = ?", {writer.Id()})->Int(0);
    // More may be stored than was answered, when the kill fell between the commit and the answer.
    // That is no loss: 40 answered and 41 stored counts as 0, while 40 answered and 38 stored
    // counts as 2.
    lost += std::max(0, writer.answered - stored);
  }
  store.Run("DELETE FROM events");
  return lost;
}

void MeasureKills(Bench& bench) {
  const TempFolder folder(OnDisk());
  std::optional<ServerProcess> server(std::in_place, folder.Path(), ListenOn("127.0.0.1:0"));
  // The system chose the port, so the part after the last slash is kept for the restarts. The
  // writers sign in only once and must find each new server at the same address.
  const std::string address = server->Url().substr(server->Url().rfind('/') + 1);
  std::deque<Writer> writers = SignInWriters(server->Url());

  int answered = 0;
  int lost = 0;
  for (int kill = 0; kill < bench.count; ++kill) {
    // Each kill has a seed of its own, which settles how long the writers run before it.
    Random::Seed(bench.NextSeed());
    answered += WriteFor(writers, Random::Range(0.1f, 0.4f), [&] { server->Stop(SIGKILL); });
    lost += LostWrites(folder.Path(), writers);
    server.emplace(folder.Path(), ListenOn(address));
  }
  // Without a single answered write, a count of no lost writes would mean nothing.
  bench.ReportAtLeast("writes_answered", answered, 1);
  bench.ReportAtMost("lost_writes", lost, 0);
}

void Run(Bench& bench) {
  // Raises the limit on open files as far as the system lets it, for the thousands of connections.
  // It is done before the server starts, because a child process inherits the limit.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const TempFolder folder(OnDisk());
  const ServerProcess server(folder.Path(), ListenOn("127.0.0.1:0"));
  MeasureCalls(bench, server);
  MeasureFakeWins(bench, server);
  MeasureLockedEvents(bench, server);
  MeasureRelay(bench, server);
  MeasureStrangerSeated(bench, server);
  MeasureStrangersInPersonalRooms(bench, server);
  MeasureRoomsTakenByName(bench, server);
  // Read at this point, the peak covers the load so far, with the 2000 movers, and none of the
  // measures below.
  bench.ReportAtMost("server_rss_mb", server.PeakMegabytes(), 300);
  MeasureReferralGifts(bench, server);
  MeasureLookalikeNames(bench, server);
  MeasureCollectionsRead(bench, server);
  MeasureSpecialItemsSold(bench, server);
  MeasureFlood(bench, OnDisk());
  MeasureWideRequests(bench, server);
  MeasureUnreadAnswers(bench);
  MeasureFullServer(bench);
  MeasureUnfinishedBodies(bench);
  MeasureLargeAnswers(bench);
  MeasureRoomChurn(bench, OnDisk());
  MeasurePings(bench, server);
  MeasureDuelRoomAfterRestart(bench, OnDisk());
  MeasureNeighbourSignIns(bench);
  MeasureWritesAtFullAddress(bench);
  MeasureRevokedRelay(bench);
  MeasureShownDecks(bench);
  // Starts a server of its own in a fresh folder, so the kills do not touch the one that the
  // measures above share.
  MeasureKills(bench);
}

const Benchmark kServer("server", "The server program under load, and killed COUNT times", 20, Run);

}  // namespace
}  // namespace sb
