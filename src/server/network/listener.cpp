#include "server/network/listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <thread>

#include "base/log.h"
#include "server/backend_service.h"
#include "server/network/address_key.h"
#include "server/network/frame_socket.h"
#include "server/network/http_session.h"
#include "server/network/socket_stream.h"
#include "server/relay/relay_hub.h"
#include "server/relay/room_ledger.h"
#include "server/unsent_bytes.h"

namespace sb {
namespace {

using asio::ip::tcp;

constexpr int kMaxConnections = 8192;
// A school or a carrier puts many players behind one address, and a game holds two connections: one
// for the back end and one for the relay. These let a hundred of them play at once.
constexpr int kMaxConnectionsFromAddress = 256;
constexpr Rate kRequestsFromAddress{.burst = 1000, .perSecond = 100};
constexpr std::size_t kBytesPerRequest = 1024;
constexpr auto kTickPeriod = std::chrono::milliseconds(250);
// Answers and frames that wait for the clients of one address. Those that read them have them
// within moments, and a single answer of any size may always wait.
constexpr std::size_t kMaxUnsentBytesForAddress = 8 << 20;
// What the system may take of an answer before the client reads it, and which it would otherwise
// grow to megabytes for each connection, beyond the count above.
constexpr int kSendBufferBytes = 64 << 10;

// Counts the open connections, in all and from each address.
class Doorkeeper {
 public:
  // Held for as long as the connection is open.
  struct Pass {
    Doorkeeper& keeper;
    std::string address;

    Pass(Doorkeeper& keeper, const std::string& address) : keeper(keeper), address(address) {
      ++keeper.total;
      ++keeper.fromAddress[address];
    }
    ~Pass() {
      --keeper.total;
      if (--keeper.fromAddress[address] == 0) keeper.fromAddress.erase(address);
    }
  };

  std::shared_ptr<Pass> Admit(const std::string& address) {
    auto pass = std::make_shared<Pass>(*this, address);
    const bool crowded = !address.empty() && fromAddress[address] > kMaxConnectionsFromAddress;
    return total > kMaxConnections || crowded || !MayAsk(address) ? nullptr : pass;
  }

  // A large body takes long to read, so that every KiB of it counts as one more request.
  bool MayAsk(const std::string& address, std::size_t bytes = 0) {
    return address.empty() || requests.TryTake(address, 1 + bytes / kBytesPerRequest);
  }

 private:
  int total = 0;
  std::unordered_map<std::string, int> fromAddress;
  RateLimiter requests{kRequestsFromAddress};
};

std::shared_ptr<TlsContext> TlsFor(const ListenSettings& settings) {
  if (!settings.tlsCertificate.empty()) return ServerTls(settings.tlsCertificate, settings.tlsKey);
  if (IsLoopback(settings.address)) return nullptr;
  throw std::runtime_error("Any address but loopback needs a TLS certificate and its key");
}

tcp::endpoint EndpointOf(const ListenSettings& settings) {
  const std::string address = settings.address == "localhost" ? "127.0.0.1" : settings.address;
  return {asio::ip::make_address(address), static_cast<asio::ip::port_type>(settings.port)};
}

}  // namespace

class Listener::Server : RelayHost {
 public:
  Server(BackendService& backend, const ListenSettings& settings)
      : backend(backend),
        settings(settings),
        tls(TlsFor(settings)),
        ledger(settings.roomsFile.empty()
                   ? nullptr
                   : std::make_unique<RoomLedger>(settings.roomsFile, /*threaded=*/true)),
        acceptor(context, EndpointOf(settings)),
        bound(acceptor.local_endpoint()) {
    Tick();
    thread = std::thread([this] {
      while (!context.stopped()) RunProtected("the network thread", [this] { context.run(); });
    });
  }

  ~Server() override {
    backend.Stop();
    asio::post(context, [this] { context.stop(); });  // Behind the last answers.
    thread.join();
  }

  std::string Url() const {
    const std::string host = bound.address().to_string();
    return fmt::format("{}://{}:{}", tls ? "https" : "http",
                       bound.address().is_v6() ? "[" + host + "]" : host, bound.port());
  }

 private:
  // Accepting pauses after an error, such as running out of files, until the next tick.
  void Tick() {
    if (!accepting) AcceptNext();
    hub.Tick();
    ticker.expires_after(kTickPeriod);
    ticker.async_wait([this](SocketError) { Tick(); });
  }

  void AcceptNext() {
    accepting = true;
    acceptor.async_accept([this](SocketError error, tcp::socket socket) {
      accepting = false;
      if (error) return Log::Warning("A connection cannot be accepted: {}", error.message());
      AcceptNext();
      Serve(std::move(socket));
    });
  }

  void Serve(tcp::socket socket) {
    SocketError gone;
    const tcp::endpoint remote = socket.remote_endpoint(gone);
    const std::string address = settings.limitAddresses ? AddressKey(remote.address()) : "";
    const std::shared_ptr<Doorkeeper::Pass> pass = gone ? nullptr : doorkeeper.Admit(address);
    if (!pass) return;
    socket.set_option(tcp::socket::send_buffer_size(kSendBufferBytes), gone);

    HttpServices services{
        backend, address,
        [this, pass](std::size_t bytes) { return doorkeeper.MayAsk(pass->address, bytes); },
        unsent};
    if (!settings.resetPageOnly) {
      services.openRelay = [this, pass](SocketStream stream, const std::string& head) {
        OpenRelay(std::move(stream), head, pass);
      };
    }
    ServeHttp(SocketStream(std::move(socket), tls), std::move(services));
  }

  void OpenRelay(SocketStream stream, const std::string& head,
                 const std::shared_ptr<Doorkeeper::Pass>& pass) {
    const PeerId peer = hub.Open();
    const auto onFrame = [this, peer](const std::string& frame) { hub.Receive(peer, frame); };
    const auto onClosed = [this, peer, pass](const std::string&) {
      sockets.erase(peer);
      hub.Closed(peer);
    };
    sockets[peer] = {
        FrameSocket::Accept(std::move(stream), head, {onFrame, onClosed}, unsent, pass->address),
        pass->address};
  }

  void Send(PeerId peer, const std::string& frame) override {
    sockets.at(peer).socket->Send(frame);
  }

  void Close(PeerId peer) override { sockets.at(peer).socket->Close(); }

  std::string AddressOf(PeerId peer) const override { return sockets.at(peer).address; }

  void Identify(PeerId peer, const std::string& ticket) override {
    backend.Identify(ticket, sockets.at(peer).address, [this, peer](const std::string& playerId) {
      asio::post(context, [=, this] { hub.Identified(peer, playerId); });
    });
  }

  void FindFriendCircle(PeerId peer, const std::string& playerId) override {
    backend.FindFriendCircle(playerId, sockets.at(peer).address,
                             [this, peer](std::optional<FriendCircle> circle) {
                               asio::post(context, [=, this] { hub.CircleFound(peer, circle); });
                             });
  }

  BackendService& backend;
  const ListenSettings settings;
  const std::shared_ptr<TlsContext> tls;
  const std::unique_ptr<RoomLedger> ledger;  // Outlives the hub, and writes its last changes.
  // Before the context, whose last connections hand their passes and shares back.
  Doorkeeper doorkeeper;
  UnsentBytes unsent{kMaxUnsentBytesForAddress};
  asio::io_context context{1};
  tcp::acceptor acceptor;
  const tcp::endpoint bound;
  asio::steady_timer ticker{context};
  bool accepting = false;
  RelayHub hub{*this, ledger.get(), backend.Settings().shownDecks};
  struct RelaySocket {
    std::shared_ptr<FrameSocket> socket;
    std::string address;
  };
  std::unordered_map<PeerId, RelaySocket> sockets;
  std::thread thread;
};

Listener::Listener(BackendService& backend, const ListenSettings& settings)
    : server(std::make_unique<Server>(backend, settings)) {}

Listener::~Listener() = default;

std::string Listener::Url() const { return server->Url(); }

}  // namespace sb
