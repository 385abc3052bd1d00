// A player who asks the back end of a server program over HTTP from an address of its choosing on
// the loopback network, so that one test can play several places at once.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/backend_error.h"

namespace sb {

class AddressedClient {
 public:
  // The url is the server's, http://127.0.0.1:PORT; the address is one of 127.0.0.0/8.
  AddressedClient(const std::string& url, std::string fromAddress);

  // Makes the account on first use. Returns the player's id, or empty when the server refuses.
  std::string SignIn(const std::string& deviceId);
  // Waits while the server is slowing the address down. The answer's data is left in `data`.
  BackendErrorCode Ask(std::string_view operation, const Json& body);

  Json data;

 private:
  unsigned short port;
  std::string fromAddress;
  std::string ticket;
  boost::asio::io_context context;
  boost::asio::ip::tcp::socket socket{context};
};

}  // namespace sb
