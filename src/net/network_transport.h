// The way to a server on the network: HTTP for the back end and a WebSocket for the relay.
#pragma once

#include "net/http_client.h"
#include "net/mailbox.h"
#include "net/transport.h"
#include "server/network/endpoint.h"

namespace sb {

class NetworkTransport : public Transport {
 public:
  explicit NetworkTransport(const Endpoint& server);
  ~NetworkTransport() override;

  void Post(int requestId, const WireRequest& request) override;
  void OpenLink(int linkId) override;
  void SendFrame(const std::string& frame) override;
  void CloseLink() override;
  std::vector<TransportEvent> TakeEvents() override { return events->TakeAll(); }

 private:
  struct Link;

  std::shared_ptr<NetworkThread> thread;
  Endpoint server;
  HttpClient http;
  std::shared_ptr<Mailbox<TransportEvent>> events = std::make_shared<Mailbox<TransportEvent>>();
  std::shared_ptr<Link> link;
};

}  // namespace sb
