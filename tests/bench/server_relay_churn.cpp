// What the relay's busiest and hungriest clients cost everybody else: connections that make and
// leave rooms as fast as they may, a connection that pings without end, and whether the room of a
// direct duel that a restart cut off from its players is still theirs.
#include <atomic>
#include <csignal>
#include <deque>
#include <thread>

#include "bench/benchmark.h"
#include "protocol/relay_messages.h"
#include "support/bound_client.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

constexpr int kChurnAddresses = 10;
constexpr int kChurnersPerAddress = 30;
constexpr double kFramesPerSecond = 100;  // Each churner's own allowance.
constexpr double kQuietSeconds = 2;
constexpr double kChurnSeconds = 8;
constexpr double kWarmUpSeconds = 3;
constexpr double kHonestGapSeconds = 0.02;
constexpr double kPingSeconds = 4;

using SteadyClock = std::chrono::steady_clock;

double MsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Past the relay's hello, or closed.
bool OnRelay(BoundClient& client, const std::string& ticket) {
  return !ticket.empty() && client.OpenRelay() &&
         client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60})) && client.ReadFrame();
}

// One connection at a time, which makes its room, leaves it and looks for another that it cannot
// find, each frame within its own allowance; one that the relay closes comes back with the same
// ticket.
void Churn(const std::string& url, const std::string& address, int number,
           const std::atomic<bool>& churning) {
  relay::EnterRoom make{
      .mayCreate = true,
      .lobby = "churn",
      .options = {
          .properties = {{"C0", number}}, .lobbyProperties = {"C0"}, .emptyRoomTtlMs = 5000}};
  const std::string leave = relay::Encode(relay::LeaveRoom{});
  const std::string search =
      relay::Encode(relay::JoinRandomRoom{{.lobby = "churn", .filter = "C0 < 0"}});
  const auto gap = std::chrono::duration<double>(1 / kFramesPerSecond);
  const std::string ticket = BoundClient(url, address).SignIn(fmt::format("churner {}", number));
  for (int rooms = 0; churning;) {
    BoundClient client(url, address);
    if (OnRelay(client, ticket)) {
      for (int next = 0; churning; ++next) {
        const auto sent = SteadyClock::now();
        make.name = fmt::format("churn {} {}", number, next % 3 == 0 ? ++rooms : rooms);
        const std::string& frame = next % 3 == 0   ? relay::Encode(make)
                                   : next % 3 == 1 ? leave
                                                   : search;
        if (!client.SendFrame(frame) || !client.ReadFrame()) break;
        std::this_thread::sleep_until(sent + gap);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// An honest player's relay pings and inventory, one after the other, for that long.
std::vector<double> HonestRoundTrips(BoundClient& relayed, BoundClient& asking,
                                     const std::string& ticket, double seconds) {
  std::vector<double> samples;
  const std::string ping = relay::Encode(relay::Ping{});
  for (const Stopwatch stopwatch; stopwatch.Seconds() < seconds;) {
    SteadyClock::time_point sent = SteadyClock::now();
    if (!relayed.SendFrame(ping) || !relayed.ReadFrame()) {
      throw std::runtime_error("the honest player's relay connection has closed");
    }
    samples.push_back(MsSince(sent));
    sent = SteadyClock::now();
    const auto answer = asking.Ask("GetInventory", "{}", ticket);
    if (!answer || answer->error) throw std::runtime_error("the honest player has no inventory");
    samples.push_back(MsSince(sent));
    std::this_thread::sleep_for(std::chrono::duration<double>(kHonestGapSeconds));
  }
  return samples;
}

}  // namespace

// The server keeps its limits for each address, and the honest player comes from another.
void MeasureRoomChurn(Bench& bench, const std::filesystem::path& onDisk) {
  const TempFolder folder(onDisk);
  const ServerProcess server(folder.Path());
  BoundClient relayed(server.Url(), "127.0.0.1"), asking(server.Url(), "127.0.0.1");
  const std::string ticket = asking.SignIn("honest churn watcher");
  if (!OnRelay(relayed, ticket)) throw std::runtime_error("no honest relay");
  const std::vector<double> quiet = HonestRoundTrips(relayed, asking, ticket, kQuietSeconds);

  std::atomic<bool> churning = true;
  std::vector<std::thread> churners;
  for (int i = 0; i < kChurnAddresses * kChurnersPerAddress; ++i) {
    const std::string address = fmt::format("127.0.0.{}", 20 + i % kChurnAddresses);
    churners.emplace_back([&, address, i] { Churn(server.Url(), address, i, churning); });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kWarmUpSeconds));
  std::vector<double> churned;
  try {
    churned = HonestRoundTrips(relayed, asking, ticket, kChurnSeconds);
  } catch (const std::exception&) {
    churning = false;
    for (std::thread& churner : churners) churner.join();
    throw;
  }
  churning = false;
  for (std::thread& churner : churners) churner.join();

  bench.Report("honest_p99_ms_quiet", Percentile(quiet, 0.99));
  bench.Report("honest_p50_ms_under_room_churn", Percentile(churned, 0.5));
  bench.ReportAtMost("honest_p99_ms_under_room_churn", Percentile(churned, 0.99), 50);
}

// One connection that pings as fast as it can.
void MeasurePings(Bench& bench, const ServerProcess& server) {
  BoundClient pinger(server.Url(), "127.0.0.1");
  if (!pinger.OpenRelay()) throw std::runtime_error("no relay for the pinger");
  const BoundClient::Pongs pongs = pinger.Ping(kPingSeconds);
  bench.ReportAtMost("pings_per_s_answered", pongs.heard / kPingSeconds, 200);
}

// The challenge is accepted and the server killed before either friend is in the room of the duel;
// a stranger who knows its name then tries every way in, and each friend who is kept out counts
// too.
void MeasureDuelRoomAfterRestart(Bench& bench, const std::filesystem::path& onDisk) {
  const TempFolder folder(onDisk);
  std::optional<ServerProcess> server(std::in_place, folder.Path());
  const std::string url = server->Url();
  RelayVisitor challenged(url, "restart challenged"), challenger(url, "restart challenger"),
      stranger(url, "restart stranger");
  challenger.Befriend(challenged);
  const RoomOptions duelRoom{
      .maxPlayers = 2, .isVisible = false, .lobbyProperties = {"FriendRoom"}};
  int strangers = 0, friendsKeptOut = 0;
  for (int round = 0; round < 3; ++round) {
    for (RelayVisitor* player : {&challenged, &challenger}) player->ReturnToLobby();
    challenged.Enters(Entering(challenged.Id(), {.maxPlayers = 2}));
    challenger.Enters(Joining(challenged.Id()));
    const std::string duel = fmt::format("Challenger{}{}", challenged.Id(), round);
    challenged.told.clear();
    challenger.Tell("AckChallenge", duel);
    challenged.WaitUntil([&] { return !challenged.told.empty(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    server->Stop(SIGKILL);
    server.emplace(folder.Path(),
                   std::vector<std::string>{"--listen", url.substr(url.find("//") + 2)});
    for (RelayVisitor* visitor : {&challenged, &challenger, &stranger}) {
      visitor->WaitUntil([&] { return visitor->Relay().State() == RelayState::Disconnected; });
      visitor->ReturnToLobby();
    }
    for (const RoomAsk& way : {Entering(duel, duelRoom), Creating(duel, duelRoom), Joining(duel)}) {
      stranger.ReturnToLobby();
      strangers += stranger.Enters(way);
    }
    for (RelayVisitor* player : {&challenger, &challenged}) {
      friendsKeptOut += !player->Enters(Entering(duel, duelRoom));
    }
  }
  bench.ReportAtMost("strangers_in_duel_room_after_restart", strangers, 0);
  bench.ReportAtMost("friends_kept_out_of_duel_room_after_restart", friendsKeptOut, 0);
}

}  // namespace sb
