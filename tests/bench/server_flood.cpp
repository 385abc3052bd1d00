// An honest player's calls while one address sends, from every connection that the server lets it
// hold, the widest bodies, the widest relay frames and sign-ins with its own right passwords. The
// server keeps its per-address limits on, and the honest player comes from another address.
#include <atomic>
#include <deque>
#include <thread>

#include "bench/benchmark.h"
#include "net/relay_view.h"
#include "protocol/relay_messages.h"
#include "support/bound_client.h"
#include "support/hostile_load.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

constexpr int kFloodConnections = 256;
constexpr int kFloodAccounts = 16;
constexpr double kWarmUpSeconds = 0.5;
constexpr double kQuietSeconds = 2;
constexpr double kFloodSeconds = 8;
constexpr double kCallGapSeconds = 0.02;
constexpr int kHonestSignIns = 5;
constexpr char kFlooder[] = "127.0.0.2";
constexpr char kPassword[] = "right horse battery";

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One connection of the flood at a time, until the flood ends; a connection that the server closes
// is opened again.
class Flooder {
 public:
  Flooder(const std::string& url, int number) : url(url), number(number) {}

  void Run(const std::atomic<bool>& flooding) {
    while (flooding) {
      BoundClient client(url, kFlooder);
      switch (number % 3) {
        case 0: SendBodies(client, flooding); break;
        case 1: SendFrames(client, flooding); break;
        default: SignIn(client, flooding); break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  void SendBodies(BoundClient& client, const std::atomic<bool>& flooding) {
    static const std::string object = WideObject(kMaxRequestBytes);
    static const std::string array = LongList(kMaxRequestBytes);
    const std::string& body = number % 2 ? object : array;
    while (flooding && client.Ask("LoginWithDeviceId", body)) continue;
  }

  // Signed in, it pings with the widest frames; without an account, it says hello with one.
  void SendFrames(BoundClient& client, const std::atomic<bool>& flooding) {
    static const std::string object = WideObject(relay::kMaxFrameBytes - 16);
    static const std::string array = LongList(relay::kMaxFrameBytes - 16);
    const std::string& wide = number % 2 ? object : array;
    const std::string ticket = client.SignIn(fmt::format("flood relay {}", number));
    if (!client.OpenRelay()) return;
    if (ticket.empty()) {
      client.SendFrame("[\"Hello\"," + wide + "]");
      client.ReadFrame();
      return;
    }
    client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60}));
    if (!client.ReadFrame()) return;
    while (flooding && client.SendFrame("[\"Ping\"," + wide + "]") && client.ReadFrame()) continue;
  }

  void SignIn(BoundClient& client, const std::atomic<bool>& flooding) {
    const std::string name = fmt::format("Flooder{}", number % kFloodAccounts);
    while (flooding && client.SignIn(name, kPassword)) continue;
  }

  const std::string url;
  const int number;
};

// Two honest players in a room: one calls the back end and the other, one call at a time.
struct Honest {
  Honest(const std::string& url, const std::string& device) : visitor(url, device) {
    view.On("Move", this, &Honest::Move);
  }

  void Move(double sentAt, const RelayPlayer& sender) {
    if (!sender.isLocal)
      latenciesMs.push_back((Clock::now().time_since_epoch().count() - sentAt) / 1e6);
  }

  RelayVisitor visitor;
  RelayView view{visitor.Relay(), "Battle"};
  std::vector<double> latenciesMs;
};

void Seat(Honest& caller, Honest& callee) {
  for (Honest* player : {&caller, &callee}) {
    if (!player->visitor.Enters(
            [](RelayClient& relay) { return relay.JoinOrCreateRoom("honest room", {}); })) {
      throw std::runtime_error("the honest players cannot sit down");
    }
  }
  caller.visitor.WaitUntil([&] {
    callee.visitor.connection->Poll();
    return Count(caller.visitor.Relay().OtherPlayers()) == 1;
  });
}

struct RoundTrips {
  std::vector<double> backendMs;
  std::vector<double> relayMs;

  std::vector<double> All() const {
    std::vector<double> all = backendMs;
    all.insert(all.end(), relayMs.begin(), relayMs.end());
    return all;
  }
};

// The honest players' calls for that long.
RoundTrips HonestCalls(Honest& caller, Honest& callee, double seconds) {
  std::vector<double> samples;
  bool waiting = false;
  Clock::time_point sent;
  const Stopwatch stopwatch;
  for (Clock::time_point last; stopwatch.Seconds() < seconds;) {
    caller.visitor.connection->Poll();
    callee.visitor.connection->Poll();
    if (!waiting && MsSince(last) >= kCallGapSeconds * 1000) {
      last = sent = Clock::now();
      waiting = true;
      caller.visitor.Backend().Send(
          ServerFunctionRequest("updatePlayerLastMessageRead"),
          [&](const ServerFunctionResult&) { samples.push_back(MsSince(sent)); },
          [&](const BackendError&) { samples.push_back(MsSince(sent) + 1e6); });
      caller.view.CallAll("Move", static_cast<double>(Clock::now().time_since_epoch().count()));
    }
    if (waiting && !caller.visitor.Backend().IsWaiting()) waiting = false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  caller.visitor.WaitUntil([&] { return !caller.visitor.Backend().IsWaiting(); });
  std::vector<double> relayed = std::exchange(callee.latenciesMs, {});
  return {samples, relayed};
}

double SignInMs(const std::string& url) {
  BoundClient client(url, "127.0.0.1");
  const Clock::time_point start = Clock::now();
  const auto answer = client.SignIn("Honest", kPassword);
  if (!answer || answer->error) throw std::runtime_error("the honest player cannot sign in");
  return MsSince(start);
}

}  // namespace

void MeasureFlood(Bench& bench, const std::filesystem::path& onDisk) {
  const TempFolder folder(onDisk);
  const ServerProcess server(folder.Path());
  BoundClient(server.Url(), "127.0.0.1").Register("Honest", kPassword);
  for (int i = 0; i < kFloodAccounts; ++i) {
    BoundClient(server.Url(), kFlooder).Register(fmt::format("Flooder{}", i), kPassword);
  }
  Honest caller(server.Url(), "honest caller"), callee(server.Url(), "honest callee");
  Seat(caller, callee);
  std::vector<double> quietSignIns;
  for (int i = 0; i < 3; ++i) quietSignIns.push_back(SignInMs(server.Url()));
  const RoundTrips quiet = HonestCalls(caller, callee, kQuietSeconds);

  std::atomic<bool> flooding = true;
  std::deque<Flooder> flooders;
  std::vector<std::thread> threads;
  for (int i = 0; i < kFloodConnections; ++i) {
    threads.emplace_back(
        [&flooding, &flooder = flooders.emplace_back(server.Url(), i)] { flooder.Run(flooding); });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kWarmUpSeconds));
  std::vector<double> signIns;
  std::thread signingIn([&] {
    for (int i = 0; i < kHonestSignIns; ++i) {
      signIns.push_back(SignInMs(server.Url()));
      std::this_thread::sleep_for(std::chrono::duration<double>(kFloodSeconds / kHonestSignIns));
    }
  });
  const RoundTrips flooded = HonestCalls(caller, callee, kFloodSeconds);
  signingIn.join();
  flooding = false;
  for (std::thread& thread : threads) thread.join();

  bench.Report("honest_p99_ms", Percentile(quiet.All(), 0.99));
  bench.Report("honest_calls_under_flood", Count(flooded.All()));
  bench.Report("honest_backend_p99_ms_under_flood", Percentile(flooded.backendMs, 0.99));
  bench.Report("honest_relay_p99_ms_under_flood", Percentile(flooded.relayMs, 0.99));
  bench.ReportAtMost("honest_p99_ms_under_flood", Percentile(flooded.All(), 0.99), 50);
  const double quietSignIn = *std::ranges::max_element(quietSignIns);
  bench.Report("honest_sign_in_ms", quietSignIn);
  // Its own hash and the one of the flood's that is under way, while the flood's load shares the
  // machine; a line of the flood's would be 64 hashes.
  bench.ReportAtMost("honest_sign_in_ms_under_flood", *std::ranges::max_element(signIns),
                     5 * quietSignIn + 250);
}

}  // namespace sb
