/*
 * One background thread polls the listening socket and the open connections, gathers the bytes of
 * each connection separately, and writes the fixed answer for each request that has come whole.
 * The constructor listens before it starts that thread, so a client can connect as soon as the
 * object exists. The thread alone handles the connections, while the request lines and raw bytes
 * are shared with the test under the mutex. The destructor sets the stop flag, joins the thread
 * and only then closes the listener.
 */
#include "support/canned_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sb {
namespace {

// Bounds how long an idle Serve() sleeps before it looks at the stop flag again.
constexpr int kPollMs = 20;

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::size_t ContentLength(std::string_view head) {
  const std::string lowered = Lowered(std::string(head));
  // The leading line break ties the match to the start of a header line; with it the pattern is 17
  // characters long, and std::stoul skips the space after the colon and stops at the line's end.
  const std::size_t at = lowered.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return std::stoul(lowered.substr(at + 17));
}

}  // namespace

CannedHttpServer::CannedHttpServer(std::string answer) : answer(std::move(answer)) {
  listener = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then writes back into `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, 4) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the canned server cannot listen");
  }
  port = ntohs(address.sin_port);
  thread = std::thread([this] { Serve(); });
}

CannedHttpServer::~CannedHttpServer() {
  stopping = true;
  thread.join();
  close(listener);
}

std::string CannedHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(port); }

std::vector<std::string> CannedHttpServer::RequestLines() const {
  const std::lock_guard lock(mutex);
  return requestLines;
}

std::string CannedHttpServer::Received() const {
  const std::lock_guard lock(mutex);
  return received;
}

// The client may open another connection before it closes the one before.
void CannedHttpServer::Serve() {
  std::vector<std::pair<int, std::string>> connections;  // With what has come and is not whole.
  while (!stopping) {
    std::vector<pollfd> watched{{.fd = listener, .events = POLLIN}};
    for (const auto& [socket, pending] : connections) watched.push_back({socket, POLLIN, 0});
    if (poll(watched.data(), watched.size(), kPollMs) <= 0) continue;

    for (std::size_t i = 1; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      // Slot 0 of `watched` is the listener, so slot i belongs to connection i - 1. Closed
      // connections are therefore only marked with -1 here and erased after the loop.
      auto& [socket, pending] = connections[i - 1];
      char bytes[4096];
      const ssize_t count = read(socket, bytes, sizeof bytes);
      if (count > 0) {
        pending.append(bytes, count);
        const std::lock_guard lock(mutex);
        received.append(bytes, count);
      }
      if (count <= 0 || !AnswerRequests(socket, pending)) {
        close(socket);
        socket = -1;
      }
    }
    std::erase_if(connections, [](const auto& connection) { return connection.first < 0; });
    if (watched[0].revents) {
      if (const int socket = accept(listener, nullptr, nullptr); socket >= 0)
        connections.emplace_back(socket, "");
    }
  }
  for (const auto& [socket, pending] : connections) close(socket);
}

bool CannedHttpServer::AnswerRequests(int socket, std::string& pending) {
  for (std::size_t headEnd; (headEnd = pending.find("\r\n\r\n")) != std::string::npos;) {
    const std::string_view head = std::string_view(pending).substr(0, headEnd);
    // A head of 40 bytes announcing a body of 5 makes 49; with 45 received, the request waits in
    // `pending` for the next read.
    const std::size_t size = headEnd + 4 + ContentLength(head);
    if (pending.size() < size) return true;
    {
      const std::lock_guard lock(mutex);
      requestLines.emplace_back(head.substr(0, head.find("\r\n")));
    }
    pending.erase(0, size);

    const std::string response =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(answer.size()) + "\r\n\r\n" + answer;
    if (write(socket, response.data(), response.size()) != static_cast<ssize_t>(response.size()))
      return false;
  }
  return true;
}

}  // namespace sb
