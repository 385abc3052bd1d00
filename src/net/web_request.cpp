/*
 * Starts a JSON POST on construction and keeps its outcome as one string in a future, empty for a
 * success and the reason otherwise.
 */
#include "net/web_request.h"

#include "net/http_client.h"
#include "server/network/endpoint.h"

namespace sb {
namespace {

std::string ErrorOf(const HttpOutcome& outcome) {
  // Without an HTTP status the text is the reason; 204 gives an empty string, 404 gives "HTTP
  // status 404".
  if (outcome.status == 0) return outcome.text;
  return outcome.status / 100 == 2 ? "" : "HTTP status " + std::to_string(outcome.status);
}

}  // namespace

WebRequest::WebRequest(const std::string& url, const std::map<std::string, std::string>& headers,
                       const std::string& jsonBody) {
  // Shared with the callback, which may run after this constructor has returned.
  const auto promise = std::make_shared<std::promise<std::string>>();
  outcome = promise->get_future();
  try {
    client = std::make_unique<HttpClient>(Endpoint::Parse(url));
    client->Post("", headers, jsonBody,
                 [promise](const HttpOutcome& answer) { promise->set_value(ErrorOf(answer)); });
  } catch (const std::runtime_error& error) {
    promise->set_value(error.what());
  }
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
  return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace sb
