// A client of its own making that speaks to a server program from a loopback address of its choice,
// such as 127.0.0.2, so that one machine can play several addresses. One blocking connection: back
// end requests written by hand, and then, if it likes, relay frames.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <limits>
#include <optional>
#include <string>

#include "base/json.h"
#include "protocol/wire.h"

namespace sb {

class BoundClient {
 public:
  // From `source` to the server's http:// url. The server may still close the connection at once.
  BoundClient(const std::string& url, const std::string& source);
  ~BoundClient();

  // None when the connection has ended or fails.
  std::optional<WireAnswer> Ask(std::string_view operation, const std::string& body,
                                const std::string& ticket = "");
  // Signs in with the device id, creating the account; returns the ticket, or empty.
  std::string SignIn(const std::string& deviceId);
  // A new account of that user name, at NAME@example.org. Throws when it is refused.
  void Register(const std::string& name, const std::string& password);
  std::optional<WireAnswer> SignIn(const std::string& name, const std::string& password);

  // Turns the connection into the relay's. False when the server will not.
  bool OpenRelay();
  bool SendFrame(const std::string& frame);
  // None when the relay has closed the connection.
  std::optional<std::string> ReadFrame();
  // WebSocket pings, each as soon as the last is answered, for that long or until that many are
  // sent or the relay closes the connection. The connection is of no further use.
  struct Pongs {
    int heard = 0;
    bool closed = false;  // By the relay.
  };
  Pongs Ping(double seconds, int most = std::numeric_limits<int>::max());
  // Reads what the relay sends for that long: whether it closes the connection meanwhile. The
  // connection is of no further use.
  bool ClosesWithin(double seconds);

  bool IsOpen() const { return open; }

 private:
  boost::asio::io_context context;
  boost::asio::ip::tcp::socket socket{context};
  std::optional<boost::beast::websocket::stream<boost::asio::ip::tcp::socket&>> relay;
  boost::beast::flat_buffer buffer;
  std::string host;
  bool open = false;
};

}  // namespace sb
