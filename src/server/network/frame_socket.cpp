/*
 * Carries whole WebSocket messages over a SocketStream, with one read and one write under way at a
 * time. Either side starts with a handshake whose handler, from WhenOpen, sends what Send has
 * queued meanwhile and begins the chain of ReadNext calls. Pending operations hold a shared
 * pointer to the socket, so it lives until the last handler has run. A failure closes the stream,
 * the pending handshake or read then fails, and End passes that on to onClosed.
 */
#include "server/network/frame_socket.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "protocol/relay_messages.h"
#include "protocol/wire.h"
#include "server/network/socket_stream.h"
#include "server/unsent_bytes.h"

namespace sb {

// Beast finds these two by their names.
void beast_close_socket(SocketStream& stream) { stream.Close(); }

// Posts the handler rather than calling it, so that it does not run inside the call that started
// the teardown.
template <class Handler>
void async_teardown(boost::beast::role_type, SocketStream& stream, Handler&& handler) {
  stream.Close();
  asio::post(stream.get_executor(),
             [handler = std::forward<Handler>(handler)]() mutable { handler(SocketError()); });
}

namespace {

namespace websocket = boost::beast::websocket;

constexpr double kHandshakeSeconds = 10;
constexpr double kFlushSeconds = 1;
constexpr std::size_t kMaxBacklogBytes = 256 << 10;

// What a socket counts its waiting frames towards, if anything.
struct Allowance {
  UnsentBytes* unsent = nullptr;
  std::string address;
};

class WebSocket : public FrameSocket, public std::enable_shared_from_this<WebSocket> {
 public:
  WebSocket(SocketStream stream, std::size_t maxFrameBytes, Handlers handlers,
            Allowance allowance = {})
      : socket(std::move(stream)), handlers(std::move(handlers)), allowance(std::move(allowance)) {
    socket.read_message_max(maxFrameBytes);
    socket.auto_fragment(false);
    socket.control_callback([this](websocket::frame_type kind, boost::beast::string_view payload) {
      if (kind != websocket::frame_type::close && !closing && this->handlers.onControl) {
        this->handlers.onControl(payload.size());
      }
    });
    // Runs from construction: for a client, resolving, connecting and the TLS and WebSocket
    // handshakes share these ten seconds.
    Stream().SetDeadline(kHandshakeSeconds);
  }

  void Accept(const std::string& head) { socket.async_accept(asio::buffer(head), WhenOpen()); }

  void Connect(const Endpoint& server) {
    // The endpoint is copied because the handler may outlive the caller's, and `done` keeps this
    // object alive.
    Stream().Connect(server, [this, server, done = WhenOpen()](SocketError error) {
      if (error) return done(error);
      socket.async_handshake(server.authority, server.path + std::string(kRelayPath), done);
    });
  }

  void Send(std::string frame) override {
    if (closing) return;
    backlogBytes += frame.size();
    std::optional<UnsentBytes::Share> share =
        allowance.unsent ? allowance.unsent->Take(allowance.address, frame.size())
                         : UnsentBytes::Share();
    // The frame being written still counts: with 200 KiB in the backlog, another 60 KiB makes 260,
    // past the 256 allowed. onClosed is not called here but by the operation that closing the
    // stream makes fail.
    if (backlogBytes > kMaxBacklogBytes || !share) {
      closing = true;
      return Stream().Close();
    }
    backlog.push_back({std::move(frame), std::move(*share)});
    // A size of one means that no write was under way; otherwise the handler of the running write
    // gets to this frame.
    if (open && backlog.size() == 1) WriteNext();
  }

  // Waiting frames get one second: WriteNext closes the stream after the last of them, or the
  // deadline does. Before the handshake is done, they are dropped with the stream.
  void Close() override {
    closing = true;
    if (!open || backlog.empty()) return Stream().Close();
    Stream().SetDeadline(kFlushSeconds);
  }

 private:
  SocketStream& Stream() { return socket.next_layer(); }

  SocketStream::Done WhenOpen() {
    return [this, self = shared_from_this()](SocketError error) {
      if (error) return End(error);
      open = true;
      Stream().ClearDeadline();
      if (!backlog.empty()) WriteNext();
      ReadNext();
    };
  }

  void ReadNext() {
    socket.async_read(incoming, [this, self = shared_from_this()](SocketError error, std::size_t) {
      if (error) return End(error);
      std::string frame(static_cast<const char*>(incoming.data().data()), incoming.size());
      incoming.clear();
      // Reading goes on while closing, with the frames dropped, because the failing read is what
      // leads to End.
      if (!closing) handlers.onFrame(std::move(frame));
      ReadNext();
    });
  }

  // A failure closes the stream, and the read that is always under way then reports it.
  void WriteNext() {
    // The buffer only points into the front frame, which must stay until the handler pops it. Send
    // may append meanwhile, since push_back on a deque leaves references to its elements valid.
    socket.async_write(asio::buffer(backlog.front().frame),
                       [this, self = shared_from_this()](SocketError error, std::size_t) {
                         backlogBytes -= backlog.front().frame.size();
                         backlog.pop_front();
                         if (error || (closing && backlog.empty())) return Stream().Close();
                         if (!backlog.empty()) WriteNext();
                       });
  }

  void End(SocketError error) {
    closing = true;
    Stream().Close();
    // The handlers leave the object before the call, so what they captured is released right after
    // it.
    std::exchange(handlers, {}).onClosed(error.message());
  }

  struct Waiting {
    std::string frame;
    UnsentBytes::Share share;
  };

  websocket::stream<SocketStream, false> socket;
  Handlers handlers;
  Allowance allowance;
  boost::beast::flat_buffer incoming;
  std::deque<Waiting> backlog;  // The first is being written.
  std::size_t backlogBytes = 0;
  bool open = false;
  bool closing = false;
};

}  // namespace

std::shared_ptr<FrameSocket> FrameSocket::Accept(SocketStream stream, const std::string& head,
                                                 Handlers handlers, UnsentBytes& unsent,
                                                 const std::string& address) {
  const auto socket = std::make_shared<WebSocket>(std::move(stream), relay::kMaxFrameBytes,
                                                  std::move(handlers), Allowance{&unsent, address});
  socket->Accept(head);
  return socket;
}

std::shared_ptr<FrameSocket> FrameSocket::Connect(SocketStream stream, const Endpoint& server,
                                                  Handlers handlers) {
  const auto socket = std::make_shared<WebSocket>(std::move(stream), relay::kMaxServerFrameBytes,
                                                  std::move(handlers));
  socket->Connect(server);
  return socket;
}

}  // namespace sb
