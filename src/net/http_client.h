// POSTs to one server, one after the other over a connection that is kept. A request is never sent
// a second time, since the first may have been carried out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sb {

class NetworkThread;
struct Endpoint;

struct HttpOutcome {
  int status = 0;    // 0 when no answer came.
  std::string text;  // The body, or else what went wrong.
};

class HttpClient {
 public:
  using Headers = std::map<std::string, std::string>;
  using Done = std::function<void(HttpOutcome)>;

  explicit HttpClient(const Endpoint& server);
  // What is waiting gets a last moment to go out.
  ~HttpClient();

  // The path is below the endpoint's. `done` runs on the network thread.
  void Post(const std::string& path, const Headers& headers, std::string body, Done done);

 private:
  class Queue;

  std::shared_ptr<NetworkThread> thread;
  std::shared_ptr<Queue> queue;
};

}  // namespace sb
