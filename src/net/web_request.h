// One JSON POST to a web service, made in the background. Plain HTTP is for loopback only.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

namespace sb {

class HttpClient;

class WebRequest {
 public:
  WebRequest(const std::string& url, const std::map<std::string, std::string>& headers,
             const std::string& jsonBody);
  ~WebRequest();

  bool IsDone() const;
  // Once done: empty after a success, else the network error or the HTTP status.
  const std::string& Error() const { return outcome.get(); }

 private:
  std::unique_ptr<HttpClient> client;
  std::shared_future<std::string> outcome;
};

}  // namespace sb
