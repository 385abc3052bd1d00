/*
 * Sends requests through the transport and turns its events into callbacks. Post files a request
 * in pending under a new id, and Poll takes it out again when an answer, a failure or the deadline
 * comes, passing it to Complete or Fail.
 */
#include "net/backend_client.h"

#include "base/clock.h"
#include "base/log.h"
#include "protocol/wire.h"

namespace sb {

// Pending requests stay, so a login still under way can sign in again when its answer arrives.
void BackendClient::ForgetCredentials() {
  playerId.clear();
  ticket.clear();
}

bool BackendClient::SignIn(const LoginResult& login) {
  if (!IsBearerToken(login.ticket)) return false;
  playerId = login.playerId;
  ticket = login.ticket;
  return true;
}

void BackendClient::Post(std::string_view operation, bool isPublic, const Json& body,
                         Deliver deliver, ErrorHandler onError) {
  const int id = ++lastRequestId;
  // Starts with a deadline of now, which stands if the request is never sent. The operation is a
  // view, so its text has to outlive the request.
  Pending& request = pending[id] = {operation, std::move(deliver), std::move(onError),
                                    Clock::RealSeconds(), "Not signed in."};
  if (!isPublic && !IsLoggedIn()) return;  // It is overdue already, and fails at the next poll.

  request.deadline += kRequestTimeout;
  request.whyLate = "The server did not answer in time.";
  transport.Post(id, {std::string(operation), isPublic ? "" : ticket, JsonText(body)});
}

void BackendClient::Poll(std::span<const TransportEvent> events) {
  using enum TransportEvent::Kind;
  // What a callback sends now belongs to a later frame.
  const int lastEarlierId = lastRequestId;

  for (const TransportEvent& event : events) {
    if (event.kind != Answer && event.kind != Unreachable) continue;
    // Taking the request out first means that a repeated or late event finds nothing, which keeps
    // it to one callback.
    const auto request = pending.extract(event.id);
    if (!request) continue;
    if (event.kind == Answer) {
      Complete(request.mapped(), event.text);
    } else {
      Fail(request.mapped(), {BackendErrorCode::ServiceUnavailable, event.text});
    }
  }

  // Checked after the events, so an answer that arrives in this poll beats its time-out.
  const double now = Clock::RealSeconds();
  for (auto next = pending.begin(); next != pending.end() && next->first <= lastEarlierId;) {
    // Steps on before the entry is extracted, which would invalidate the iterator.
    const auto candidate = next++;
    if (candidate->second.deadline > now) continue;
    const Pending request = std::move(pending.extract(candidate).mapped());
    Fail(request, {BackendErrorCode::ServiceUnavailable, std::string(request.whyLate)});
  }
}

void BackendClient::Complete(const Pending& request, std::string_view text) {
  const WireAnswer answer = DecodeAnswer(text);
  if (answer.error) return Fail(request, answer.error);
  // Just a deliver that returns false leads to Fail. It does so before calling onAnswer, so a
  // request does not get both handlers.
  bool readable = true;
  RunProtected(request.operation, [&] { readable = request.deliver(answer.data); });
  if (!readable) {
    Fail(request, {BackendErrorCode::InternalServerError, "The answer has the wrong shape."});
  }
}

void BackendClient::Fail(const Pending& request, const BackendError& error) {
  if (request.onError) return RunProtected(request.operation, [&] { request.onError(error); });
  Log::Warning("{} failed with {}: {}", request.operation, error.code, error.message);
}

}  // namespace sb
