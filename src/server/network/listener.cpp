#include "server/network/listener.h"

#include <malloc.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <thread>

#include "base/log.h"
#include "server/backend_service.h"
#include "server/network/address_key.h"
#include "server/network/doorkeeper.h"
#include "server/network/frame_socket.h"
#include "server/network/http_session.h"
#include "server/network/socket_stream.h"
#include "server/relay/relay_hub.h"
#include "server/relay/room_ledger.h"
#include "server/unsent_bytes.h"

namespace sb {
namespace {

using asio::ip::tcp;

// A school or a carrier puts many players behind one address, and a game holds two connections: one
// for the back end and one for the relay. These let a hundred of them play at once.
constexpr DoorLimits kDoorLimits{.connections = 8192,
                                 .connectionsFromAddress = 256,
                                 .requestsFromAddress = {.burst = 1000, .perSecond = 100},
                                 .bytesPerRequest = 1024};
constexpr auto kTickPeriod = std::chrono::milliseconds(250);
// Answers and frames that wait for the clients of one address, and the requests that they are
// sending. Those that read them have them within moments, and a single answer of any size may
// always wait.
constexpr std::size_t kMaxUnsentBytesForAddress = 8 << 20;
// What the system may take of an answer before the client reads it, and which it would otherwise
// grow to megabytes for each connection, beyond the count above.
constexpr int kSendBufferBytes = 64 << 10;
// The bodies of more than a game sends that all clients together may be sending at once.
constexpr std::size_t kMaxLargeBodyBytes = 64 << 20;
// Memory that the heap holds free, past which it is given back to the system. The bodies of
// clients that have gone would otherwise stay with the server.
constexpr std::size_t kMostFreeHeapBytes = 32 << 20;
constexpr int kTicksBetweenTrims = 4;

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
    if (!settings.resetPageOnly) {
      backend.WatchRevocations([this](const RevokedTicket& revoked) {
        asio::post(context, [this, revoked] { hub.Revoked(revoked); });
      });
    }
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
    if (++ticks % kTicksBetweenTrims == 0) GiveBackFreeMemory();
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

  static void GiveBackFreeMemory() {
    if (mallinfo2().fordblks > kMostFreeHeapBytes) malloc_trim(0);
  }

  void Serve(tcp::socket socket) {
    SocketError gone;
    const tcp::endpoint remote = socket.remote_endpoint(gone);
    if (gone) return;
    const std::string address = settings.limitAddresses ? AddressKey(remote.address()) : "";
    socket.set_option(tcp::socket::send_buffer_size(kSendBufferBytes), gone);
    SocketStream stream(std::move(socket), tls);
    const std::shared_ptr<Doorkeeper::Pass> pass = doorkeeper.Admit(address, stream.Closer());
    if (!pass) return;

    HttpServices services{
        backend,
        address,
        [this, pass](std::size_t bytes) { return doorkeeper.MayAsk(pass->Address(), bytes); },
        [pass] { pass->HeardPlayer(); },
        unsent,
        largeBodies};
    if (!settings.resetPageOnly) {
      services.openRelay = [this, pass](SocketStream stream, const std::string& head) {
        OpenRelay(std::move(stream), head, pass);
      };
    }
    ServeHttp(std::move(stream), std::move(services));
  }

  void OpenRelay(SocketStream stream, const std::string& head,
                 const std::shared_ptr<Doorkeeper::Pass>& pass) {
    const PeerId peer = hub.Open(pass->Address());
    const auto onFrame = [this, peer, pass](const std::string& frame) {
      if (sockets.at(peer).identified) pass->HeardPlayer();
      hub.Receive(peer, frame);
    };
    const auto onControl = [this, peer](std::size_t bytes) { hub.ReceiveControl(peer, bytes); };
    const auto onClosed = [this, peer, pass](const std::string&) {
      sockets.erase(peer);
      hub.Closed(peer);
    };
    sockets[peer] = {FrameSocket::Accept(std::move(stream), head, {onFrame, onClosed, onControl},
                                         unsent, pass->Address()),
                     pass->Address()};
  }

  void Send(PeerId peer, const std::string& frame) override {
    sockets.at(peer).socket->Send(frame);
  }

  void Close(PeerId peer) override { sockets.at(peer).socket->Close(); }

  std::string AddressOf(PeerId peer) const override { return sockets.at(peer).address; }

  void Identify(PeerId peer, const std::string& ticket) override {
    backend.Identify(ticket, sockets.at(peer).address, [this, peer](const TicketHolder& holder) {
      asio::post(context, [=, this] {
        if (const auto found = sockets.find(peer); found != sockets.end()) {
          found->second.identified = !holder.playerId.empty();
        }
        hub.Identified(peer, holder);
      });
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
  Doorkeeper doorkeeper{kDoorLimits};
  UnsentBytes unsent{kMaxUnsentBytesForAddress};
  UnsentBytes largeBodies{kMaxLargeBodyBytes};
  asio::io_context context{1};
  tcp::acceptor acceptor;
  const tcp::endpoint bound;
  asio::steady_timer ticker{context};
  bool accepting = false;
  int ticks = 0;
  RelayHub hub{*this, ledger.get(), backend.Settings().shownDecks};
  struct RelaySocket {
    std::shared_ptr<FrameSocket> socket;
    std::string address;
    bool identified = false;  // Its frames are a signed-in player's.
  };
  std::unordered_map<PeerId, RelaySocket> sockets;
  std::thread thread;
};

Listener::Listener(BackendService& backend, const ListenSettings& settings)
    : server(std::make_unique<Server>(backend, settings)) {}

Listener::~Listener() = default;

std::string Listener::Url() const { return server->Url(); }

}  // namespace sb
