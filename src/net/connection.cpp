/*
 * Ties a transport to the two clients that use it and makes the current connection reachable
 * through static calls. InProcess and Remote differ in the transport they create; Poll then feeds
 * its events to both clients.
 */
#include "net/connection.h"

#include <stdexcept>

#include "base/log.h"
#include "net/local_server.h"
#include "net/network_transport.h"

namespace sb {
namespace {

// Not owned, oldest first. The front one is current, so a second connection takes over when the
// first is destroyed.
std::vector<Connection*> connections;

Connection& Current() {
  if (connections.empty()) throw std::logic_error("There is no connection to a back end");
  return *connections.front();
}

}  // namespace

std::unique_ptr<Connection> Connection::InProcess(const std::filesystem::path& dataFolder,
                                                  bool forDeveloper) {
  // Stays null if the store cannot be opened; the connection is made all the same.
  std::shared_ptr<LocalServer> server;
  try {
    server = std::make_shared<LocalServer>(
        ServerSettings{.dataFolder = dataFolder, .grantsAnyWarlord = forDeveloper});
  } catch (const std::runtime_error& error) {
    Log::Error("The back end's store in {} cannot be opened: {}", dataFolder.string(),
               error.what());
  }
  return std::make_unique<Connection>(LocalServer::Connect(std::move(server)));
}

std::unique_ptr<Connection> Connection::Remote(const std::string& url,
                                               const std::filesystem::path& caFile) {
  return std::make_unique<Connection>(
      std::make_unique<NetworkTransport>(Endpoint::Parse(url, caFile)));
}

// Both clients refer to the transport, so it must be declared before them: members are initialised
// in the order of declaration.
Connection::Connection(std::unique_ptr<Transport> carrier)
    : transport(std::move(carrier)), backend(*transport), relay(*transport, backend) {
  connections.push_back(this);
}

Connection::~Connection() { std::erase(connections, this); }

BackendClient& Connection::Backend() { return Current().backend; }

RelayClient& Connection::Relay() { return Current().relay; }

bool Connection::Exists() { return !connections.empty(); }

void Connection::Poll() {
  // Taken once, so that both clients see the same events.
  const std::vector<TransportEvent> events = transport->TakeEvents();
  backend.Poll(events);
  relay.Poll(events);
}

}  // namespace sb
