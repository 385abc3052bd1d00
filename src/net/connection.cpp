#include "net/connection.h"

#include <stdexcept>

namespace sb {
namespace {

std::vector<Connection*> connections;

Connection& Current() {
  if (connections.empty()) throw std::logic_error("There is no connection to a back end");
  return *connections.front();
}

}  // namespace

Connection::Connection(std::unique_ptr<Transport> carrier)
    : transport(std::move(carrier)), backend(*transport), relay(*transport, backend) {
  connections.push_back(this);
}

Connection::~Connection() { std::erase(connections, this); }

BackendClient& Connection::Backend() { return Current().backend; }

RelayClient& Connection::Relay() { return Current().relay; }

bool Connection::Exists() { return !connections.empty(); }

void Connection::Poll() {
  const std::vector<TransportEvent> events = transport->TakeEvents();
  backend.Poll(events);
  relay.Poll(events);
}

}  // namespace sb
