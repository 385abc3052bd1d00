/*
 * Serves requests and relay frames within the process. A LocalTransport passes requests to the
 * back end and frames to the hub, and the replies to both land in that transport's mailbox, which
 * TakeEvents empties. What the back end has to tell the hub waits in mailboxes of the server until
 * Pump hands it over, so the hub is used only on the thread of the transports. Without a server, a
 * request or a new link is answered with an event that says so.
 */
#include "net/local_server.h"

#include "protocol/wire.h"
#include "server/backend.h"
#include "server/network/listener.h"
#include "server/relay/room_ledger.h"

namespace sb {

using enum TransportEvent::Kind;

// Shares ownership of the server, which therefore lives at least as long as its last transport.
class LocalServer::LocalTransport : public Transport {
 public:
  explicit LocalTransport(std::shared_ptr<LocalServer> server) : server(std::move(server)) {}
  ~LocalTransport() override { LocalTransport::CloseLink(); }

  void Post(int requestId, const WireRequest& request) override {
    if (!server) return events->Put({Unreachable, requestId, kDown});
    // The callback holds the mailbox and not the transport, so an answer may come after the
    // transport is gone.
    server->backend.Submit(request, "", [events = events, requestId](SentAnswer answer) {
      events->Put({Answer, requestId, std::move(answer.text)});
    });
  }

  void OpenLink(int linkId) override {
    if (!server) return events->Put({LinkClosed, linkId, kDown});
    CloseLink();
    peer = server->hub.Open();
    // Send looks the peer up here, so the entry must exist before the hub has a frame for it.
    server->links[peer] = {linkId, events};
  }

  void SendFrame(const std::string& frame) override {
    if (server) server->hub.Receive(peer, frame);
  }

  void CloseLink() override {
    if (!server) return;
    server->hub.Closed(peer);
    // Removed only after the hub has been told, since Send needs the entry for as long as the hub
    // uses the peer. If Close has already taken it out, this does nothing.
    server->links.erase(peer);
  }

  std::vector<TransportEvent> TakeEvents() override {
    // Pumped first, so that what the hub sends now is in this batch. It moves the server on for
    // all transports that share it.
    if (server) server->Pump();
    return events->TakeAll();
  }

 private:
  static constexpr char kDown[] = "The server is not running.";

  std::shared_ptr<LocalServer> server;
  std::shared_ptr<Mailbox<TransportEvent>> events = std::make_shared<Mailbox<TransportEvent>>();
  PeerId peer = 0;
};

// The ledger is declared before the back end, so it reads the settings before they are moved away.
// It is null when rooms are not kept.
LocalServer::LocalServer(ServerSettings settings)
    : ledger(settings.keepsRelayRooms
                 ? std::make_unique<RoomLedger>(settings.RelayRoomsFile(), settings.threaded,
                                                settings.durable)
                 : nullptr),
      backend(WithResetPage(std::move(settings))) {
  backend.WatchRevocations([this](const RevokedTicket& ticket) { revoked.Put(ticket); });
}

// Stops the back end while all members still exist, since its callbacks use them.
LocalServer::~LocalServer() { backend.Stop(); }

std::unique_ptr<Transport> LocalServer::Connect(std::shared_ptr<LocalServer> server) {
  return std::make_unique<LocalTransport>(std::move(server));
}

// No port is opened until a recovery mail needs a page to link to.
ServerSettings LocalServer::WithResetPage(ServerSettings settings) {
  // The page is made at the first call and kept for later ones. It must not be asked for while the
  // back end is being constructed, because resetPage is declared after it.
  settings.publicUrl = [this] {
    if (!resetPage) {
      resetPage = std::make_unique<Listener>(backend, ListenSettings{.resetPageOnly = true});
    }
    return resetPage->Url();
  };
  return settings;
}

void LocalServer::Pump() {
  // A ticket that was found good before it was revoked is known to be so first.
  for (const auto& [peer, holder] : identified.TakeAll()) hub.Identified(peer, holder);
  for (const RevokedTicket& ticket : revoked.TakeAll()) hub.Revoked(ticket);
  for (const auto& [peer, circle] : circles.TakeAll()) hub.CircleFound(peer, circle);
  // Comes last, so that the hub acts on what it has just been given.
  hub.Tick();
}

// The peer must have a link: at() throws for one that has none.
void LocalServer::Send(PeerId peer, const std::string& frame) {
  const Link& link = links.at(peer);
  link.events->Put({Frame, link.id, frame});
}

// The entry is taken out first, so the hub must not send to this peer again. Frames sent earlier
// are ahead of LinkClosed in the same mailbox.
void LocalServer::Close(PeerId peer) {
  const Link link = links.extract(peer).mapped();
  link.events->Put({LinkClosed, link.id, "The relay has closed it."});
}

// The result only goes into a mailbox, so it may come on any thread; Pump passes it on.
void LocalServer::Identify(PeerId peer, const std::string& ticket) {
  backend.Identify(ticket, "", [this, peer](const TicketHolder& holder) {
    identified.Put({peer, holder});
  });
}

void LocalServer::FindFriendCircle(PeerId peer, const std::string& playerId) {
  backend.FindFriendCircle(playerId, "", [this, peer](std::optional<FriendCircle> circle) {
    circles.Put({peer, std::move(circle)});
  });
}

}  // namespace sb
