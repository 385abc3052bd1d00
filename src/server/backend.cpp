#include "server/backend.h"

#include "base/log.h"
#include "server/accounts/names.h"
#include "server/accounts/tickets.h"

namespace sb {
namespace {

using enum BackendErrorCode;

SentAnswer Refused(const BackendError& error) { return {error, EncodeAnswer({error})}; }

SentAnswer ServerFailure() { return Refused({InternalServerError, "The server has failed."}); }

// What the answers of a game mostly are. The request allowance pays for these, so that a neighbour
// who asks for large answers again and again cannot keep the other players of an address from
// signing in and playing; only what is larger counts towards the address's answer bytes.
constexpr std::size_t kSmallAnswerBytes = 4 << 10;

std::size_t PastSmallAnswer(std::size_t bytes) {
  return bytes > kSmallAnswerBytes ? bytes - kSmallAnswerBytes : 0;
}

}  // namespace

Backend::Backend(ServerSettings chosen)
    : settings(std::move(chosen)), store(settings.StoreFile(), settings.durable) {
  store.Transaction([this] { FoldStoredNames(store); });
}

std::size_t Backend::Serve(std::span<Exchange> batch, double budgetSeconds) {
  const double start = Clock::RealSeconds();
  std::size_t served = 0;
  try {
    store.Transaction([&] {
      for (; served < batch.size(); ++served) {
        if (served > 0 && Clock::RealSeconds() - start >= budgetSeconds) break;
        batch[served].answer = Attempt(batch[served]);
      }
    });
  } catch (const std::exception& error) {
    Log::Error("The store has failed: {}", error.what());
    served = std::min(served + 1, batch.size());
    for (Exchange& exchange : batch.first(served)) {
      exchange.answer = ServerFailure();
      exchange.revoked.clear();
    }
  }
  return served;
}

std::optional<SentAnswer> Backend::Attempt(Exchange& exchange) {
  const bool counted = !exchange.inquiry && !exchange.address.empty();
  exchange.revoked.clear();
  std::optional<SentAnswer> refused;
  try {
    SentAnswer answer;
    double answerKib = 0;
    store.Atomically([&] {
      answer.text = EncodeAnswer({{}, Run(exchange)});
      // Known only now, and a refusal takes back what the request changed.
      answerKib = counted ? PastSmallAnswer(answer.text.size()) / 1024.0 : 0;
      Require(answerKib == 0 || !answerKibToAddress.IsExhausted(exchange.address), "Slow down.",
              TooManyRequests);
      if (!exchange.unsent) return;
      std::optional<UnsentBytes::Share> share =
          exchange.unsent->Take(exchange.address, answer.text.size());
      Require(share.has_value(), "Slow down.", TooManyRequests);
      answer.share = std::move(*share);
    });
    if (answerKib > 0) answerKibToAddress.Charge(exchange.address, answerKib);
    answer.forPlayer = exchange.byPlayer;
    return answer;
  } catch (const PasswordWork::Needed&) {
    exchange.revoked.clear();
    if (exchange.address.empty() || exchange.passwords.IsPaidByAccount() ||
        limits.passwordWorkFromAddress.TryTake(exchange.address)) {
      return std::nullopt;
    }
    refused = Refused({TooManyRequests, "Too many passwords from this address. Wait a little."});
  } catch (const Refusal& refusal) {
    refused = Refused({refusal.code, refusal.what()});
  } catch (const JsonError&) {
    // Its text would quote the request, and with it perhaps a password.
    refused = Refused({InvalidParams, "The request is malformed."});
  } catch (const std::exception& error) {
    if (!store.InTransaction()) throw;  // It has taken the whole batch with it.
    Log::Fault("{} has failed: {}", exchange.request.operation, error.what());
    refused = ServerFailure();
  }
  exchange.revoked.clear();  // Rolled back with the rest.
  return refused;
}

Json Backend::Run(Exchange& exchange) {
  if (exchange.inquiry) return exchange.inquiry(store);
  const WireRequest& request = exchange.request;
  const OperationTable::Operation* operation = operations.Find(request.operation);
  Require(operation, "There is no such operation.", NotFound);
  Require(request.body.size() <= kMaxRequestBytes, "The request is too large.", LimitReached);

  std::string callerId;
  if (!operation->isPublic) {
    callerId = PlayerOfTicket(store, request.ticket);
    Require(!callerId.empty(), "Sign in again.", NotAuthenticated);
    exchange.byPlayer = true;
  }
  OperationContext call{
      {store, settings, Player(store, callerId), Clock::UtcNow(), {}, {}, exchange.address},
      exchange.passwords,
      limits,
      exchange.revoked};
  return operation->run(call, ParseJson(request.body));
}

}  // namespace sb
