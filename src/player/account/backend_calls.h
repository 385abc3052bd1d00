// How the player-data manager calls the back end. Every handler dies with the call's owner.
//
//   CallForResult<int>(this, FunctionCall("buyCard", args),
//                      [=, this](int gold) { playerGold = gold; done(true, {}); },
//                      FailsQuietly(done), Fails(done));
#pragma once

#include "engine/scene/object.h"
#include "net/connection.h"
#include "player/completion.h"

namespace sb {

using FailureHandler = std::function<void(const BackendError&)>;

// A function that takes no parameter at all, and one that takes an argument in the envelope.
inline ServerFunctionRequest FunctionCall(std::string name) {
  return ServerFunctionRequest(std::move(name));
}
template <class Argument>
ServerFunctionRequest FunctionCall(std::string name, const Argument& argument) {
  ServerFunctionRequest request(std::move(name));
  request.SetParams(argument);
  return request;
}
// Asks the back end to keep the call as a player event too.
ServerFunctionRequest Recorded(ServerFunctionRequest request);

// The failure handler that passes the error on as (false, error).
FailureHandler Fails(Completion done);
FailureHandler FailsWithCode(CodeCompletion done);

// Logs the error under the operation's name before the handler hears of it.
FailureHandler LoggedFailure(Object* owner, std::string operation, FailureHandler onFailure);
// The same, but a refusal of the player's entry is information.
FailureHandler LoggedEntryFailure(Object* owner, std::string operation, FailureHandler onFailure);

// One of the built-in operations in protocol/requests.h.
template <class Request>
void SendRequest(Object* owner, const Request& request,
                 BackendClient::AnswerHandler<Request> onAnswer = {},
                 FailureHandler onFailure = {}) {
  if (onAnswer) onAnswer = Guarded(owner, std::move(onAnswer));
  Connection::Backend().Send(
      request, std::move(onAnswer),
      LoggedFailure(owner, std::string(Request::kName), std::move(onFailure)));
}

// For an operation that checks what the player typed (a name, an address, a password). The back
// end turning it down is the player's mistake, which the screen explains, so it is logged as
// information; any other failure is still an error.
template <class Request>
void SendPlayerEntry(Object* owner, const Request& request,
                     BackendClient::AnswerHandler<Request> onAnswer, FailureHandler onFailure) {
  if (onAnswer) onAnswer = Guarded(owner, std::move(onAnswer));
  Connection::Backend().Send(
      request, std::move(onAnswer),
      LoggedEntryFailure(owner, std::string(Request::kName), std::move(onFailure)));
}

// The answer whatever it holds, after its log lines and its error have been logged. Only a call
// that the service did not run is a failure.
void CallFunction(Object* owner, const ServerFunctionRequest& request,
                  std::function<void(const ServerFunctionResult&)> onAnswer = {},
                  FailureHandler onFailure = {});
// For a function that checks what the player typed, such as a coupon: its refusal is the player's
// mistake, which the screen explains, and is logged as information.
void CallWithPlayerEntry(Object* owner, const ServerFunctionRequest& request,
                         std::function<void(const ServerFunctionResult&)> onAnswer,
                         FailureHandler onFailure);

// The general failure (code 1) that stands for an answer with an error or without its result.
BackendError FunctionFailure(const ServerFunctionResult& answer);

// Hears of an answer that the service ran but that holds no result the call can read: the
// function's own error, or nothing. What that means is the operation's to say.
using NoResultHandler = std::function<void(const ServerFunctionResult& answer)>;
// Such an answer as the operation not having happened, with nothing for the player to read:
// (false, no error).
NoResultHandler FailsQuietly(Completion done);

// For a function whose result nobody reads: its own error is a failure too.
void CallForEffect(Object* owner, const ServerFunctionRequest& request, Completion done);

// For a function with a result, where an answer without one goes to its own handler.
template <class Result>
void CallForResult(Object* owner, const ServerFunctionRequest& request,
                   std::function<void(Result)> onResult, NoResultHandler onNoResult,
                   FailureHandler onFailure) {
  const auto onAnswer = [=](const ServerFunctionResult& answer) {
    if (std::optional<Result> result = answer.As<Result>()) {
      onResult(std::move(*result));
    } else if (onNoResult) {
      onNoResult(answer);
    }
  };
  CallFunction(owner, request, onAnswer, onFailure);
}

// For a function with a result: its own error, or a missing or unreadable result, is a failure too.
template <class Result>
void CallForResult(Object* owner, const ServerFunctionRequest& request,
                   std::function<void(Result)> onResult, FailureHandler onFailure = {}) {
  const auto onNoResult = [onFailure](const ServerFunctionResult& answer) {
    if (onFailure) onFailure(FunctionFailure(answer));
  };
  CallForResult<Result>(owner, request, std::move(onResult), onNoResult, onFailure);
}

}  // namespace sb
