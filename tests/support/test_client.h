// A player without a game, who asks the back end and waits for the answer. It works in the process
// and over the network, but passes no virtual time.
#pragma once

#include <optional>

#include "net/connection.h"

namespace sb {

class TestClient {
 public:
  explicit TestClient(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

  // Creates the account on first use, and returns the player's id.
  std::string SignIn(const std::string& deviceId);
  // With the address NAME@example.org and the password kPassword.
  void Register(const std::string& name);
  static constexpr char kPassword[] = "open sesame";

  // Throws when the back end refuses.
  template <class Request>
  typename Request::Answer Ask(const Request& request) {
    std::optional<typename Request::Answer> answer;
    const BackendError error = Exchange(request, [&](const auto& given) { answer = given; });
    if (error) throw std::runtime_error(fmt::format("{}: {}", Request::kName, error.message));
    return *answer;
  }

  template <class Request>
  BackendErrorCode CodeOf(const Request& request) {
    return Exchange(request, {}).code;
  }

  template <class Argument = Json>
  ServerFunctionResult Call(const std::string& function, const Argument& argument = {}) {
    ServerFunctionRequest request(function);
    request.SetParams(argument);
    return Ask(request);
  }

  // Polls until the condition holds. Throws when that takes long.
  void WaitUntil(const std::function<bool()>& condition);

  BackendClient& Backend() const { return connection->backend; }
  RelayClient& Relay() const { return connection->relay; }
  const std::string& Id() const { return Backend().PlayerId(); }

  // One asks, the other accepts, and each adds the other, as two games do.
  void Befriend(TestClient& other);

  std::unique_ptr<Connection> connection;

 private:
  template <class Request>
  BackendError Exchange(const Request& request, BackendClient::AnswerHandler<Request> onAnswer) {
    BackendError error;
    Backend().Send(request, onAnswer, [&](const BackendError& given) { error = given; });
    WaitUntil([this] { return !Backend().IsWaiting(); });
    return error;
  }
};

}  // namespace sb
