// The game's side of the back end. Every request gets exactly one callback, in a later frame, by
// time-out if need be. A request that needs a sign-in and has none fails with ServiceUnavailable,
// as does one that the server does not answer.
#pragma once

#include <functional>
#include <map>
#include <span>

#include "net/transport.h"
#include "protocol/backend_error.h"
#include "protocol/requests.h"
#include "protocol/server_function_request.h"

namespace sb {

class BackendClient {
 public:
  template <class Request>
  using AnswerHandler = std::function<void(const typename Request::Answer&)>;
  using ErrorHandler = std::function<void(const BackendError&)>;

  explicit BackendClient(Transport& transport) : transport(transport) {}

  // Takes a record of protocol/requests.h or a ServerFunctionRequest. An error without a handler
  // is logged. A function's own error is part of its answer.
  template <class Request>
  void Send(const Request& request, AnswerHandler<Request> onAnswer = {},
            ErrorHandler onError = {}) {
    auto deliver = [&, onAnswer = std::move(onAnswer)](const Json& data) {
      const auto answer = TryFromJson<typename Request::Answer>(data);
      if (!answer) return false;
      if constexpr (std::same_as<typename Request::Answer, LoginResult>) {
        if (!SignIn(*answer)) return false;
      }
      if (onAnswer) onAnswer(*answer);
      return true;
    };
    Post(Request::kName, PublicRequest<Request>, ToJson(request), deliver, std::move(onError));
  }

  bool IsLoggedIn() const { return !ticket.empty(); }
  // Both are empty while signed out.
  const std::string& PlayerId() const { return playerId; }
  const std::string& Ticket() const { return ticket; }
  void ForgetCredentials();

  bool IsWaiting() const { return !pending.empty(); }

 private:
  friend class Connection;

  // False when the data has the wrong shape.
  using Deliver = std::function<bool(const Json& data)>;

  struct Pending {
    std::string_view operation;
    Deliver deliver;
    ErrorHandler onError;
    double deadline;
    std::string_view whyLate;
  };

  void Post(std::string_view operation, bool isPublic, const Json& body, Deliver deliver,
            ErrorHandler onError);
  void Poll(std::span<const TransportEvent> events);
  // False for a ticket that cannot go into a header, which changes nothing.
  bool SignIn(const LoginResult& login);
  static void Complete(const Pending& request, std::string_view text);
  static void Fail(const Pending& request, const BackendError& error);

  Transport& transport;
  std::string playerId;
  std::string ticket;
  std::map<int, Pending> pending;
  int lastRequestId = 0;
};

}  // namespace sb
