/*
 * Wraps another transport and delays, drops, edits or fails its traffic as the shared faults say.
 * Calls pass through the lines for requests and outgoing frames to the inner transport; its events
 * pass through those for answers and incoming frames into arrived, which TakeEvents hands over.
 * Delayed work runs only when a line is used or TakeEvents is called, so the owner must keep
 * polling.
 */
#include "support/faulty_transport.h"

#include <utility>

#include "base/clock.h"
#include "protocol/server_function_request.h"

namespace sb {
namespace {

using enum TransportEvent::Kind;

// A server function goes by its own name, so that a fault can be planned for one function alone.
std::string NameOf(const WireRequest& request) {
  if (request.operation != ServerFunctionRequest::kName) return request.operation;
  return FromJson<ServerFunctionRequest>(ParseJson(request.body)).functionName;
}

}  // namespace

void FaultyTransport::Line::After(double seconds, std::function<void()> action) {
  waiting.emplace_back(Clock::RealSeconds() + seconds, std::move(action));
  RunDue();
}

void FaultyTransport::Line::RunDue() {
  // Only the front is looked at, which keeps the order. An item due at second 1 behind one due at
  // second 2 waits until 2.
  for (; !waiting.empty() && waiting.front().first <= Clock::RealSeconds(); waiting.pop_front()) {
    waiting.front().second();
  }
}

void FaultyTransport::Post(int requestId, const WireRequest& request) {
  const std::string name = faults->requests.emplace_back(NameOf(request));
  std::optional<Fault> fault;
  // A plan by name goes first and leaves one by number unused. Extracting uses up one plan, and
  // numbers count from 0.
  if (faults->planned.contains(name)) {
    fault = faults->planned.extract(faults->planned.lower_bound(name)).mapped();
  } else if (const auto plan = faults->plannedByNumber.extract(faults->requests.size() - 1)) {
    fault = plan.mapped();
  }

  if (faults->serverDown || fault == Fault::Fail) {
    return arrived.push_back({Unreachable, requestId, "The server cannot be reached."});
  }
  if (faults->serverSilent || fault == Fault::LoseRequest) return;
  // The request still reaches the server, so its effects stand; only the answer is dropped in
  // Pass.
  if (fault == Fault::LoseAnswer) lostAnswers.push_back(requestId);
  if (const auto edit = faults->plannedEdits.find(name); edit != faults->plannedEdits.end()) {
    // Moved from the name to the id, since an answer carries only the id.
    edits[requestId] = faults->plannedEdits.extract(edit).mapped();
  }
  // Captures copies, because the request may be gone when the delay is over.
  requests.After(faults->requestDelay, [=, this] { inner->Post(requestId, request); });
}

void FaultyTransport::OpenLink(int linkId) {
  openLink = linkId;
  // Even without a delay it queues behind earlier frames and cannot overtake them.
  framesOut.After(0, [=, this] { inner->OpenLink(linkId); });
}

void FaultyTransport::SendFrame(const std::string& frame) {
  if (faults->serverDown || faults->serverSilent || faults->cutRelay) return;
  framesOut.After(faults->relayDelay, [=, this] { inner->SendFrame(frame); });
}

void FaultyTransport::CloseLink() {
  openLink = 0;
  if (!faults->serverSilent) framesOut.After(0, [this] { inner->CloseLink(); });
}

std::vector<TransportEvent> FaultyTransport::TakeEvents() {
  // The exchange comes first, so the cut is used up even when no link is open.
  if ((std::exchange(faults->cutRelay, false) || faults->serverDown) && openLink != 0) {
    framesOut.Clear();
    framesIn.Clear();
    inner->CloseLink();
    arrived.push_back({LinkClosed, std::exchange(openLink, 0), "The link has been cut."});
  }
  requests.RunDue();
  framesOut.RunDue();
  for (TransportEvent& event : inner->TakeEvents()) Pass(std::move(event));
  answers.RunDue();
  framesIn.RunDue();
  return std::exchange(arrived, {});
}

void FaultyTransport::Replace(std::unique_ptr<Transport> next) {
  // Waiting actions would otherwise run against the new inner transport.
  for (Line* line : {&requests, &answers, &framesOut, &framesIn}) line->Clear();
  lostAnswers.clear();
  edits.clear();
  if (openLink != 0)
    arrived.push_back({LinkClosed, std::exchange(openLink, 0), "The server stopped."});
  inner = std::move(next);
}

void FaultyTransport::Pass(TransportEvent event) {
  const bool ofRelay = event.kind == Frame || event.kind == LinkClosed;
  // Relay events carry link ids, which may equal a request's id, so they skip the search among
  // lost answers and edits.
  if (faults->serverSilent || (!ofRelay && std::erase(lostAnswers, event.id))) return;
  if (const auto edit = edits.find(event.id); !ofRelay && edit != edits.end()) {
    WireAnswer answer = DecodeAnswer(event.text);
    edit->second(answer.data);
    event.text = EncodeAnswer(answer);
    edits.erase(edit);
  }
  (ofRelay ? framesIn : answers)
      .After(ofRelay ? faults->relayDelay : faults->answerDelay,
             [this, event = std::move(event)] { arrived.push_back(event); });
}

}  // namespace sb
