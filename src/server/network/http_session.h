// One accepted connection, for as long as it speaks HTTP: requests to the back end, the password
// reset page, and the upgrade to the relay.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sb {

class BackendService;
class SocketStream;
class UnsentBytes;

struct HttpServices {
  BackendService& backend;
  std::string address;  // The client's. Empty when addresses are not limited.
  // Whether a request of that many bytes may be served.
  std::function<bool(std::size_t bytes)> mayAsk;
  // A signed-in player has been answered.
  std::function<void()> heardPlayer;
  // The answers that wait for each address, and the bodies that its connections are reading.
  UnsentBytes& unsent;
  // The bodies larger than a game sends that all connections together are reading.
  UnsentBytes& largeBodies;
  // Takes the stream over, with the upgrade request that was read from it. Empty when only the
  // reset page is served.
  std::function<void(SocketStream stream, const std::string& head)> openRelay;
};

// The session keeps itself, and the services, until the connection ends or is handed over.
void ServeHttp(SocketStream stream, HttpServices services);

}  // namespace sb
