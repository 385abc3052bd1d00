#include "support/hostile_network.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "protocol/relay_messages.h"
#include "protocol/requests.h"
#include "server/network/endpoint.h"
#include "support/bound_client.h"
#include "support/hostile_load.h"
#include "support/server_process.h"
#include "support/test_client.h"

namespace sb {
namespace {

using Moment = std::chrono::steady_clock::time_point;

constexpr int kMostConnectionsFromAddress = 256;
constexpr char kFreshAddress[] = "127.0.0.200";
constexpr double kAnswerPatienceSeconds = 5;
constexpr double kSettlingSeconds = 3;
constexpr std::size_t kBodyBytes = 128 << 10;
constexpr double kHonestGapSeconds = 0.02;

Moment Now() { return std::chrono::steady_clock::now(); }

double SecondsSince(Moment start) { return std::chrono::duration<double>(Now() - start).count(); }

std::string HostileAddress(int number) { return fmt::format("127.0.0.{}", 2 + number); }

// One of many more addresses than 127.0.0.x has.
std::string ManyAddress(int number) {
  return fmt::format("127.1.{}.{}", number / 250, 1 + number % 250);
}

int PortOf(const ServerProcess& server) { return std::stoi(Endpoint::Parse(server.Url()).port); }

// A bare socket from a loopback address of its choice, which sends what it is given and reads only
// to see whether the server has answered.
class RawSocket {
 public:
  RawSocket(const std::string& fromAddress, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{static_cast<time_t>(kAnswerPatienceSeconds), 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, fromAddress.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected = bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawSocket() { close(socket); }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool Send(std::string_view bytes) {
    while (connected && !bytes.empty()) {
      const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) connected = false;
      if (sent > 0) bytes.remove_prefix(sent);
    }
    return connected;
  }

  // Whether an answer has begun to arrive within that long. What has arrived is read and let go.
  bool IsAnswered(double seconds) {
    pollfd watch{.fd = socket, .events = POLLIN};
    if (!connected || poll(&watch, 1, static_cast<int>(seconds * 1000)) != 1) return false;
    char answer[4096];
    return recv(socket, answer, sizeof answer, MSG_DONTWAIT) > 0;
  }

 private:
  int socket;
  bool connected = false;
};

std::string ResetPageRequest(const ServerProcess& server) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", kResetPath,
                     Endpoint::Parse(server.Url()).authority);
}

// A request whose body is all but its last byte.
std::string UnfinishedRequest(const ServerProcess& server) {
  std::string request = fmt::format(
      "POST {}{} HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n",
      kApiPath, request::LoginWithDeviceId::kName, Endpoint::Parse(server.Url()).authority,
      kBodyBytes);
  return request + std::string(kBodyBytes - 1, ' ');
}

bool SignsIn(const ServerProcess& server) {
  BoundClient client(server.Url(), kFreshAddress);
  static std::atomic<int> players = 0;
  return !client.SignIn(fmt::format("fresh player {}", ++players)).empty();
}

bool ComesBackOnTheRelay(const ServerProcess& server, const std::string& ticket) {
  BoundClient client(server.Url(), "127.0.0.1");
  if (!client.OpenRelay() || !client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0"}))) {
    return false;
  }
  const std::optional<std::string> frame = client.ReadFrame();
  return frame && frame->find(relay::Welcome::kName) != std::string::npos;
}

double HeldForAWhile(const ServerProcess& server, double before) {
  double most = server.Megabytes();
  for (const Moment start = Now(); SecondsSince(start) < kSettlingSeconds;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    most = std::max(most, server.Megabytes());
  }
  return most - before;
}

}  // namespace

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

int HonestConnectsWhileFull(const ServerProcess& server, int addresses, int tries, bool rejoin) {
  AllowManySockets();
  std::string ticket;
  if (rejoin) {
    BoundClient player(server.Url(), "127.0.0.1");
    ticket = player.SignIn("blipped");
  }
  const std::string request = ResetPageRequest(server);
  std::vector<std::unique_ptr<RawSocket>> idle;
  for (int address = 0; address < addresses; ++address) {
    for (int i = 0; i < kMostConnectionsFromAddress; ++i) {
      auto& socket =
          idle.emplace_back(std::make_unique<RawSocket>(HostileAddress(address), PortOf(server)));
      if (!socket->Send(request) || !socket->IsAnswered(kAnswerPatienceSeconds)) break;
    }
  }
  int served = 0;
  for (int i = 0; i < tries; ++i) served += SignsIn(server);
  if (rejoin) served += ComesBackOnTheRelay(server, ticket);
  return served;
}

KnockCosts CostOfKnocksAtAFullServer(const ServerProcess& server, int addresses, double seconds) {
  constexpr int kKnockers = 4;
  constexpr int kFullAddresses = 32;
  constexpr double kCloseSeconds = 1;
  AllowManySockets();
  const std::string request = ResetPageRequest(server);
  std::vector<std::unique_ptr<RawSocket>> held;
  const auto hold = [&](const std::string& address) {
    auto& socket = held.emplace_back(std::make_unique<RawSocket>(address, PortOf(server)));
    return socket->Send(request) && socket->IsAnswered(kAnswerPatienceSeconds);
  };
  // Each knock waits for the server to close the connection.
  const auto costOf = [&](const auto& addressOf) {
    std::atomic<int> knocks = 0;
    std::atomic<bool> knocking = true;
    const double before = server.CpuSeconds();
    std::vector<std::thread> knockers;
    for (int i = 0; i < kKnockers; ++i) {
      knockers.emplace_back([&, i] {
        for (int next = i; knocking; next += kKnockers, ++knocks) {
          RawSocket(addressOf(next), PortOf(server)).IsAnswered(kCloseSeconds);
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    knocking = false;
    for (std::thread& knocker : knockers) knocker.join();
    return (server.CpuSeconds() - before) * 1e6 / std::max(1, knocks.load());
  };

  KnockCosts costs{};
  for (int address = 0; address < kFullAddresses; ++address) {
    for (int i = 0; i < kMostConnectionsFromAddress; ++i) hold(HostileAddress(address));
  }
  costs.fromFullAddress = costOf([](int next) { return HostileAddress(next % kFullAddresses); });
  held.clear();
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettlingSeconds));
  int holding = 0;
  while (holding < addresses && hold(ManyAddress(holding))) ++holding;
  costs.fromSmallAddress = costOf([&](int next) { return ManyAddress(next % holding); });
  return costs;
}

HeldMemory UnfinishedBodiesMegabytes(const ServerProcess& server, int addresses,
                                     double settleSeconds) {
  AllowManySockets();
  const std::string request = UnfinishedRequest(server);
  const double before = server.Megabytes();
  std::vector<std::unique_ptr<RawSocket>> holders;
  for (int address = 0; address < addresses; ++address) {
    for (int i = 0; i < kMostConnectionsFromAddress; ++i) {
      holders.push_back(std::make_unique<RawSocket>(HostileAddress(address), PortOf(server)));
      holders.back()->Send(request);
    }
  }
  const double whileHeld = HeldForAWhile(server, before);
  holders.clear();
  std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
  return {whileHeld, server.Megabytes() - before};
}

AnswerFlood FloodWithLargeAnswers(const ServerProcess& server, int addresses, int connections,
                                  double seconds) {
  const std::string ticket = HoardingPlayer(server);
  const std::optional<WireAnswer> hoard =
      BoundClient(server.Url(), "127.0.0.1").Ask(request::GetUserData::kName, "{}", ticket);
  const double answerKib = JsonText(Json{{"code", 0}, {"data", hoard->data}}).size() / 1024.0;

  TestClient honest(Connection::Remote(server.Url()));
  honest.SignIn("honest reader");
  honest.Ask(request::UpdateUserData{{{"TipsData", "{}"}}});

  std::atomic<bool> flooding = true;
  std::vector<std::atomic<int>> answered(addresses);
  std::vector<std::thread> threads;
  for (int address = 0; address < addresses; ++address) {
    for (int i = 0; i < connections; ++i) {
      threads.emplace_back([&, address] {
        while (flooding) {
          BoundClient client(server.Url(), HostileAddress(address));
          for (std::optional<WireAnswer> answer; flooding;) {
            answer = client.Ask(request::GetUserData::kName, "{}", ticket);
            if (!answer) break;
            if (!answer->error) ++answered[address];
          }
        }
      });
    }
  }
  AnswerFlood flood{};
  const Moment start = Now();
  while (SecondsSince(start) < seconds) {
    const Moment asked = Now();
    const bool served = honest.CodeOf(request::GetUserData{}) == BackendErrorCode::Success;
    flood.honestMs.push_back(SecondsSince(asked) * 1000 + (served ? 0 : 1e6));
    std::this_thread::sleep_for(std::chrono::duration<double>(kHonestGapSeconds));
  }
  const double flooded = SecondsSince(start);
  flooding = false;
  for (std::thread& thread : threads) thread.join();
  for (const std::atomic<int>& count : answered) {
    flood.kibPerSecondToOneAddress =
        std::max(flood.kibPerSecondToOneAddress, count * answerKib / flooded);
  }
  return flood;
}

}  // namespace sb
