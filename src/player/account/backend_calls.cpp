/*
 * Wraps calls to the back end so that each outcome is logged before the caller's handler hears of
 * it. There are two ways to go wrong: the service does not run the call, which reaches the failure
 * handler, or the function runs and reports an error of its own, which arrives inside the answer.
 * CallFunction and CallWithPlayerEntry both go through CallLogging and differ only in how loudly
 * that second kind is logged. The small factories turn a Completion into handlers for either kind.
 */
#include "player/account/backend_calls.h"

#include "base/log.h"

namespace sb {
namespace {

void DisplayServerFunctionLogs(const ServerFunctionResult& answer) {
  for (int i = 0; i < Count(answer.logs); ++i) Log::Info("{}: {}", i, answer.logs[i]);
}

}  // namespace

ServerFunctionRequest Recorded(ServerFunctionRequest request) {
  request.recordPlayerEvent = true;
  return request;
}

FailureHandler Fails(Completion done) {
  return [done = std::move(done)](const BackendError& error) {
    if (done) done(false, error);
  };
}

FailureHandler FailsWithCode(CodeCompletion done) {
  // Unlike Fails, this calls done without a check, so it must be given a real handler.
  return [done = std::move(done)](const BackendError& error) { done(error.code); };
}

FailureHandler LoggedFailure(Object* owner, std::string operation, FailureHandler onFailure) {
  return Guarded(owner, [=](const BackendError& error) {
    Log::Error("{} failed: {} {}", operation, error.code, error.message);
    if (onFailure) onFailure(error);
  });
}

FailureHandler LoggedEntryFailure(Object* owner, std::string operation, FailureHandler onFailure) {
  return Guarded(owner, [=](const BackendError& error) {
    switch (error.code) {
      // These codes mean that the entry was turned down. A code not listed here is logged as an
      // error, and the handler is called either way.
      case BackendErrorCode::InvalidParams:
      case BackendErrorCode::AccountNotFound:
      case BackendErrorCode::WrongPassword:
      case BackendErrorCode::UsernameNotAvailable:
      case BackendErrorCode::ProfaneDisplayName:
      case BackendErrorCode::UnusablePassword:
      case BackendErrorCode::UnusableEmail:
      case BackendErrorCode::EmailTaken:
        Log::Info("{} refused what was typed: {} {}", operation, error.code, error.message);
        break;
      default: Log::Error("{} failed: {} {}", operation, error.code, error.message);
    }
    if (onFailure) onFailure(error);
  });
}

namespace {

void CallLogging(Object* owner, const ServerFunctionRequest& request,
                 std::function<void(const ServerFunctionResult&)> onAnswer,
                 FailureHandler onFailure, bool refusalIsPlayers) {
  // An answer with an error is still delivered to onAnswer, so the caller has to look at
  // answer.error itself. The flag changes the log level and nothing else.
  const auto logThenDeliver = [onAnswer = std::move(onAnswer),
                               refusalIsPlayers](const ServerFunctionResult& answer) {
    DisplayServerFunctionLogs(answer);
    if (answer.error && refusalIsPlayers) {
      Log::Info("{} refused what was typed: {}", answer.functionName, answer.error->message);
    } else if (answer.error) {
      Log::Error("{} error {}", answer.functionName, answer.error->message);
    }
    if (onAnswer) onAnswer(answer);
  };
  // A call that was not run is logged as an error even when the player typed the entry.
  Connection::Backend().Send(request, Guarded(owner, logThenDeliver),
                             LoggedFailure(owner, request.functionName, std::move(onFailure)));
}

}  // namespace

void CallFunction(Object* owner, const ServerFunctionRequest& request,
                  std::function<void(const ServerFunctionResult&)> onAnswer,
                  FailureHandler onFailure) {
  CallLogging(owner, request, std::move(onAnswer), std::move(onFailure), false);
}

void CallWithPlayerEntry(Object* owner, const ServerFunctionRequest& request,
                         std::function<void(const ServerFunctionResult&)> onAnswer,
                         FailureHandler onFailure) {
  CallLogging(owner, request, std::move(onAnswer), std::move(onFailure), true);
}

BackendError FunctionFailure(const ServerFunctionResult& answer) {
  // Without an error of its own, an answer from "buyCard" becomes "buyCard gave no result".
  return {BackendErrorCode::Unknown,
          answer.error ? answer.error->message : answer.functionName + " gave no result"};
}

NoResultHandler FailsQuietly(Completion done) {
  return [done = std::move(done)](const ServerFunctionResult& answer) {
    // A function's own error has been logged already.
    if (!answer.error) Log::Error("{} gave no result", answer.functionName);
    // The empty error tells the caller that there is nothing to show.
    if (done) done(false, {});
  };
}

void CallForEffect(Object* owner, const ServerFunctionRequest& request, Completion done) {
  const auto onAnswer = [done](const ServerFunctionResult& answer) {
    // An answer without an error is a success even if it holds no result. Both handlers hold a
    // copy of done, as either may be the one that is called.
    if (done) done(!answer.error, answer.error ? FunctionFailure(answer) : BackendError{});
  };
  CallFunction(owner, request, onAnswer, Fails(done));
}

}  // namespace sb
