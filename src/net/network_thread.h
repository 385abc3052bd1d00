// The one background thread on which all of a process's client sockets work. It runs for as long as
// somebody holds it, and its holders must have closed their sockets by then.
#pragma once

#include <functional>
#include <memory>

namespace sb {

class SocketStream;
struct Endpoint;

class NetworkThread {
 public:
  static std::shared_ptr<NetworkThread> Shared();

  NetworkThread();
  ~NetworkThread();

  // Tasks run in the order of posting.
  void Post(std::function<void()> task);
  SocketStream NewStream(const Endpoint& server);

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace sb
