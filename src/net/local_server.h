// The back end and the relay inside the game's own process. They are reached through the same texts
// as over the network. Several transports may share one server, all from one thread.
#pragma once

#include <map>
#include <memory>

#include "net/mailbox.h"
#include "net/transport.h"
#include "server/backend_service.h"
#include "server/relay/relay_hub.h"

namespace sb {

class Listener;

class LocalServer : RelayHost {
 public:
  // Throws std::runtime_error when the store cannot be opened.
  explicit LocalServer(ServerSettings settings);
  ~LocalServer() override;

  // With a null server, a transport to one that is down.
  static std::unique_ptr<Transport> Connect(std::shared_ptr<LocalServer> server);

 private:
  class LocalTransport;

  struct Link {
    int id;
    std::shared_ptr<Mailbox<TransportEvent>> events;
  };

  ServerSettings WithResetPage(ServerSettings settings);
  void Pump();

  void Send(PeerId peer, const std::string& frame) override;
  void Close(PeerId peer) override;
  void Identify(PeerId peer, const std::string& ticket) override;
  void FindFriendCircle(PeerId peer, const std::string& playerId) override;

  Mailbox<std::pair<PeerId, TicketHolder>> identified;
  Mailbox<std::pair<PeerId, std::optional<FriendCircle>>> circles;
  Mailbox<RevokedTicket> revoked;
  std::unique_ptr<RoomLedger> ledger;  // Outlives the hub.
  BackendService backend;
  std::unique_ptr<Listener> resetPage;
  RelayHub hub{*this, ledger.get(), backend.Settings().shownDecks};
  std::map<PeerId, Link> links;
};

}  // namespace sb
