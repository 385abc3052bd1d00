// A patient player who asks the back end of a server program from an address of its choosing on the
// loopback network, so that one test can play several places at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/backend_error.h"

namespace sb {

class BoundClient;

class AddressedClient {
 public:
  // The url is the server's, http://127.0.0.1:PORT; the address is one of 127.0.0.0/8.
  AddressedClient(std::string url, std::string fromAddress);
  ~AddressedClient();

  // Makes the account on first use. Returns the player's id, or empty when the server refuses.
  std::string SignIn(const std::string& deviceId);
  // Connects again when the server has closed the connection, and waits while it is slowing the
  // address down. The answer's data is left in `data`.
  BackendErrorCode Ask(std::string_view operation, const Json& body);

  Json data;

 private:
  std::string url;
  std::string fromAddress;
  std::string ticket;
  std::unique_ptr<BoundClient> client;
};

}  // namespace sb
