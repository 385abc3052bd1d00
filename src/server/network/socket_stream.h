// A TCP connection, with or without TLS, as one stream type. HTTP and WebSocket are then compiled
// once instead of once for each. It is used on its context's one thread, and must outlive the
// operations started on it.
#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "server/network/endpoint.h"

namespace sb {

namespace asio = boost::asio;
using SocketError = boost::system::error_code;

class SocketStream {
 public:
  using executor_type = asio::any_io_executor;
  using Done = std::function<void(SocketError)>;

  SocketStream(asio::ip::tcp::socket socket, std::shared_ptr<TlsContext> tls);
  SocketStream(SocketStream&&) noexcept;
  ~SocketStream();

  // With TLS, a client verifies the certificate and its name.
  void Connect(const Endpoint& endpoint, Done done);
  void Accept(Done done);

  // Ends every operation with an error.
  void Close();
  // Closes the stream, wherever it has been moved to, if it is still there.
  std::function<void()> Closer() const;
  // Closes the stream then, unless another deadline or none has been set meanwhile.
  void SetDeadline(double seconds);
  void ClearDeadline();
  // For a connection at rest: the other side has closed it, or has sent something unasked.
  bool HasGoneStale();

  // What Beast asks of a stream.
  executor_type get_executor();

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler handler) {
    asio::mutable_buffer first;
    for (auto next = asio::buffer_sequence_begin(buffers);
         first.size() == 0 && next != asio::buffer_sequence_end(buffers); ++next) {
      first = *next;
    }
    Read(first, Erase(std::move(handler)));
  }

  // The bytes stay where they are, which the caller keeps until the handler is called.
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler handler) {
    Write({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
          Erase(std::move(handler)));
  }

 private:
  struct Sockets;
  using Transferred = std::function<void(SocketError, std::size_t)>;

  // Beast's handlers cannot be copied, which a std::function needs.
  template <class Handler>
  static Transferred Erase(Handler handler) {
    return [shared = std::make_shared<Handler>(std::move(handler))](
               SocketError error, std::size_t size) { (*shared)(error, size); };
  }

  void Read(asio::mutable_buffer buffer, Transferred done);
  void Write(std::vector<asio::const_buffer> pieces, Transferred done);

  std::shared_ptr<Sockets> sockets;
};

}  // namespace sb
