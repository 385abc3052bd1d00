#include "support/hostile_load.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <thread>

#include "net/network_transport.h"
#include "protocol/relay_messages.h"
#include "protocol/requests.h"
#include "protocol/server_function_request.h"
#include "support/server_process.h"
#include "support/test_client.h"

namespace sb {
namespace {

using enum TransportEvent::Kind;

constexpr int kTries = 3;
constexpr double kSettlingSeconds = 2;
constexpr double kRelaySettlingSeconds = 1;
constexpr double kPatienceSeconds = 60;
constexpr int kHoarders = 4;
constexpr int kMostConnections = 1024;  // From one address, should the server let in so many.
// As much as one account may store: its answer is the largest that a player can ask for.
constexpr int kUserDataKeys = 15;
constexpr std::size_t kUserDataValueBytes = 16 << 10;

// Leaves room for what is written around it.
constexpr std::size_t kBodyBytes = kMaxRequestBytes - 200;
constexpr std::size_t kFrameBytes = relay::kMaxFrameBytes - 32;

using Moment = std::chrono::steady_clock::time_point;

Moment Now() { return std::chrono::steady_clock::now(); }

double MillisecondsSince(Moment start) {
  return std::chrono::duration<double, std::milli>(Now() - start).count();
}

// What a transport has brought, taken one event after the other.
class Events {
 public:
  explicit Events(Transport& transport) : transport(transport) {}

  // Polls until an event of that kind arrives, and returns it. Those before it are let go.
  TransportEvent Await(const std::function<bool(const TransportEvent&)>& wanted) {
    for (const Moment start = Now(); MillisecondsSince(start) < kPatienceSeconds * 1000;) {
      if (waiting.empty()) std::ranges::move(transport.TakeEvents(), std::back_inserter(waiting));
      while (!waiting.empty()) {
        TransportEvent event = std::move(waiting.front());
        waiting.pop_front();
        if (wanted(event)) return event;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    throw std::runtime_error("the server has not answered");
  }

 private:
  Transport& transport;
  std::deque<TransportEvent> waiting;
};

bool IsFrame(const TransportEvent& event, std::string_view name) {
  const auto message = relay::DecodeServerMessage(event.text);
  return event.kind == Frame && message &&
         std::visit([&](const auto& fields) { return fields.kName == name; }, *message);
}

double Least(const std::function<double()>& measure) {
  double least = measure();
  for (int i = 1; i < kTries; ++i) least = std::min(least, measure());
  return least;
}

std::string Quoted(std::string_view text) { return JsonText(std::string(text)); }

WireRequest FunctionCall(const std::string& ticket, const std::string& function,
                         const std::string& data) {
  return {
      std::string(ServerFunctionRequest::kName), ticket,
      fmt::format(R"({{"functionName":"{}","functionParameter":{{"Version":"1.0","Data":{}}}}})",
                  function, data)};
}

// A socket from that address, which sends one request and never reads.
class Hoarder {
 public:
  Hoarder(const std::string& fromAddress, int port, const std::string& request)
      : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int smallest =
        1;  // The kernel takes its least, so that the answer stays with the server.
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, fromAddress.c_str(), &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const bool connected =
        bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == Count(request);
    if (!connected) throw std::runtime_error("a hoarder cannot connect");
  }
  ~Hoarder() { close(socket); }
  Hoarder(const Hoarder&) = delete;
  Hoarder& operator=(const Hoarder&) = delete;

  // Whether the server has closed the connection instead of answering, without reading.
  bool IsTurnedAway() const {
    pollfd watch{.fd = socket, .events = POLLIN | POLLRDHUP};
    poll(&watch, 1, 100);
    char peeked = 0;
    const ssize_t got = recv(socket, &peeked, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int socket;
};

}  // namespace

std::string WideObject(std::size_t bytes, std::string_view value) {
  std::string text = "{";
  for (int i = 0;; ++i) {
    const std::string member = fmt::format(R"({}"{}":{})", i ? "," : "", i, value);
    if (text.size() + member.size() + 1 > bytes) break;
    text += member;
  }
  return text + "}";
}

std::string LongList(std::size_t bytes, std::string_view item) {
  std::string text = "[";
  for (int i = 0;; ++i) {
    const std::string next = fmt::format("{}{}", i ? "," : "", item);
    if (text.size() + next.size() + 1 > bytes) break;
    text += next;
  }
  return text + "]";
}

std::vector<HeavyRequest> HeavyRequests(const std::string& ticket) {
  const std::string wide = WideObject(kBodyBytes);
  const std::string keys = LongList(kBodyBytes - 20, R"("TipsData")");
  const auto op = [&](std::string_view name, std::string body, bool signedIn = true) {
    return WireRequest{std::string(name), signedIn ? ticket : "", std::move(body)};
  };
  // Inside a text the quotes are escaped, so the object is narrower.
  const std::string deck = Quoted(fmt::format(R"({{"Cards":{}}})", WideObject(kBodyBytes / 2)));
  const std::string quests = Quoted(
      LongList(kBodyBytes / 2, R"({"uniqueId":"q","lastRawValueShown":1,"initialRawValue":0})"));
  return {
      {"a wide sign-in", op(request::LoginWithDeviceId::kName, wide, false)},
      {"a long sign-in", op(request::LoginWithDeviceId::kName, LongList(kBodyBytes), false)},
      {"wide sign-in options",
       op(request::LoginWithDeviceId::kName,
          fmt::format(R"({{"deviceId":"d","info":{}}})", WideObject(kBodyBytes - 30)), false)},
      {"keys to read", op(request::GetUserData::kName, fmt::format(R"({{"keys":{}}})", keys))},
      {"title keys", op(request::GetTitleData::kName, fmt::format(R"({{"keys":{}}})", keys))},
      {"values to write", op(request::UpdateUserData::kName,
                             fmt::format(R"({{"values":{}}})", WideObject(kBodyBytes, R"("")")))},
      {"keys to remove",
       op(request::UpdateUserData::kName, fmt::format(R"({{"keysToRemove":{}}})", keys))},
      {"an event", op(request::WritePlayerEvent::kName,
                      fmt::format(R"({{"name":"e","body":{}}})", WideObject(kBodyBytes)))},
      {"cards to sell", FunctionCall(ticket, "sellCard",
                                     fmt::format(R"({{"CardIds":{}}})", WideObject(kBodyBytes)))},
      {"a deck to check",
       FunctionCall(ticket, "validateDeck", fmt::format(R"({{"Deck":{}}})", deck))},
      {"a deck to keep",
       FunctionCall(ticket, "updateDecks", fmt::format(R"({{"Deck":{}}})", deck))},
      {"quests to report", FunctionCall(ticket, "updatePlayerQuests", quests)},
  };
}

double AnswerMs(const std::string& url, const WireRequest& request) {
  NetworkTransport transport(Endpoint::Parse(url));
  int id = 0;
  return Least([&] {
    const Moment start = Now();
    transport.Post(++id, request);
    Events(transport).Await([&](const TransportEvent& event) { return event.id == id; });
    return MillisecondsSince(start);
  });
}

double PongMs(const std::string& url, const std::string& ticket, const std::string& frame,
              int times) {
  NetworkTransport transport(Endpoint::Parse(url));
  Events events(transport);
  int link = 0;
  return Least([&] {
    // The frames of each try are most of what the address may send at once: it fills up again.
    std::this_thread::sleep_for(std::chrono::duration<double>(kRelaySettlingSeconds));
    transport.OpenLink(++link);
    const auto fromThisLink = [&](const TransportEvent& event, std::string_view name) {
      if (event.id == link && event.kind == LinkClosed) {
        throw std::runtime_error("the relay has closed the link");
      }
      return event.id == link && IsFrame(event, name);
    };
    transport.SendFrame(relay::Encode(relay::Hello{ticket, "1.0"}));
    events.Await([&](const TransportEvent& event) { return fromThisLink(event, "Welcome"); });
    const Moment start = Now();
    for (int i = 0; i < times; ++i) transport.SendFrame(frame);
    transport.SendFrame(relay::Encode(relay::Ping{}));
    for (int pongs = 0; pongs <= times; ++pongs) {
      events.Await([&](const TransportEvent& event) { return fromThisLink(event, "Pong"); });
    }
    return MillisecondsSince(start);
  });
}

std::string WidePing() { return fmt::format(R"(["Ping",{}])", WideObject(kFrameBytes)); }

std::string LongPing() {
  return fmt::format(R"(["Ping",{{"list":{}}}])", LongList(kFrameBytes - 10));
}

std::string HoardingPlayer(const ServerProcess& server) {
  TestClient owner(Connection::Remote(server.Url()));
  owner.SignIn("hoarder");
  for (int i = 0; i < kUserDataKeys; i += 4) {
    TextMap values;
    for (int key = i; key < std::min(i + 4, kUserDataKeys); ++key) {
      values[fmt::format("hoard {}", key)] = std::string(kUserDataValueBytes, 'x');
    }
    owner.Ask(request::UpdateUserData{values});
  }
  return owner.Backend().Ticket();
}

double UnreadAnswersMegabytes(const ServerProcess& server) {
  const std::string ticket = HoardingPlayer(server);
  const Endpoint endpoint = Endpoint::Parse(server.Url());
  const std::string body = "{}";
  const std::string request = fmt::format(
      "POST {}{} HTTP/1.1\r\nHost: {}\r\nAuthorization: Bearer {}\r\n"
      "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
      kApiPath, request::GetUserData::kName, endpoint.authority, ticket, body.size(), body);

  const double before = server.Megabytes();
  std::vector<std::unique_ptr<Hoarder>> hoarders;
  for (int address = 2; address < 2 + kHoarders; ++address) {
    for (int i = 0; i < kMostConnections; ++i) {
      hoarders.push_back(std::make_unique<Hoarder>(fmt::format("127.0.0.{}", address),
                                                   std::stoi(endpoint.port), request));
      if (hoarders.back()->IsTurnedAway()) break;
    }
  }
  double most = server.Megabytes();
  for (const Moment start = Now(); MillisecondsSince(start) < kSettlingSeconds * 1000;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    most = std::max(most, server.Megabytes());
  }
  return most - before;
}

}  // namespace sb
