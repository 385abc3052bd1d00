// A WebSocket that carries text frames, for the server and for the client. It keeps itself alive
// while it is open, and is used on its context's one thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sb {

class SocketStream;
class UnsentBytes;
struct Endpoint;

class FrameSocket {
 public:
  struct Handlers {
    std::function<void(std::string frame)> onFrame;
    // Once, for whatever reason, and never from within a call of this class.
    std::function<void(const std::string& why)> onClosed;
    // For each ping or pong of the other side, before the socket answers a ping. Optional.
    std::function<void(std::size_t payloadBytes)> onControl;
  };

  // `head` is the upgrade request that has been read from the stream. The frames that wait for the
  // client count towards those of its address, and one that would make it hold too much closes
  // the socket.
  static std::shared_ptr<FrameSocket> Accept(SocketStream stream, const std::string& head,
                                             Handlers handlers, UnsentBytes& unsent,
                                             const std::string& address);
  static std::shared_ptr<FrameSocket> Connect(SocketStream stream, const Endpoint& server,
                                              Handlers handlers);
  virtual ~FrameSocket() = default;

  // Frames wait until the socket is open. One whose other side does not read them is closed.
  virtual void Send(std::string frame) = 0;
  // After the frames that are waiting, if they go out soon.
  virtual void Close() = 0;
};

}  // namespace sb
