/*
 * Runs one event loop on one thread for the client sockets of the process. Tasks and socket
 * handlers run there one after the other, so what they alone touch needs no lock.
 */
#include "net/network_thread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "server/network/socket_stream.h"

namespace sb {

struct NetworkThread::Loop {
  asio::io_context context{1};
  // Keeps run() from returning while there is nothing to do.
  asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
  // Declared last, since it uses the context at once. An exception leaves the context unstopped,
  // so run() is called again; running out of work stops it and ends the loop.
  std::thread thread{[this] {
    while (!context.stopped()) RunProtected("the network thread", [this] { context.run(); });
  }};
};

std::shared_ptr<NetworkThread> NetworkThread::Shared() {
  static std::mutex mutex;
  // Weak, so that the thread ends with its last holder and a later call starts a new one.
  static std::weak_ptr<NetworkThread> running;
  const std::lock_guard lock(mutex);
  std::shared_ptr<NetworkThread> thread = running.lock();
  if (!thread) running = thread = std::make_shared<NetworkThread>();
  return thread;
}

NetworkThread::NetworkThread() : loop(std::make_unique<Loop>()) {}

// Waits until all pending work is done. It must not run on the network thread, which cannot join
// itself.
NetworkThread::~NetworkThread() {
  loop->work.reset();
  loop->thread.join();
}

void NetworkThread::Post(std::function<void()> task) { asio::post(loop->context, std::move(task)); }

SocketStream NetworkThread::NewStream(const Endpoint& server) {
  return {asio::ip::tcp::socket(loop->context), server.tls};
}

}  // namespace sb
