// A transport that goes wrong when a test says so.
//
//   faults->Next("updateDecks", Fault::LoseAnswer);  // A function's name, or an operation's.
//   faults->serverDown = true;
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "net/transport.h"
#include "protocol/wire.h"

namespace sb {

enum class Fault {
  Fail,         // The request is not carried out, and fails at once with ServiceUnavailable.
  LoseRequest,  // It is not carried out, and times out.
  LoseAnswer,   // It is carried out, and times out.
};

// A test keeps hold of this, also across restarts of the game. Delays are in seconds of the Clock.
struct NetworkFaults {
  bool serverDown = false;    // Requests and connections fail at once; the relay link breaks.
  bool serverSilent = false;  // Nothing gets through, and nothing says so.
  double requestDelay = 0;
  double answerDelay = 0;
  double relayDelay = 0;  // Each way.

  // For the next request of that name that has no fault yet.
  void Next(const std::string& name, Fault fault) { planned.emplace(name, fault); }
  // For the request, of whatever name, that follows this many others.
  void AfterRequests(int others, Fault fault) { plannedByNumber[requests.size() + others] = fault; }
  // For the next request of that name: its answer's data is changed on the way back, as a back end
  // of another version might answer.
  void Rewrite(const std::string& name, std::function<void(Json& data)> edit) {
    plannedEdits.emplace(name, std::move(edit));
  }
  void ForgetPlans() {
    planned.clear();
    plannedByNumber.clear();
    plannedEdits.clear();
  }
  // The link breaks, with the frames on their way. A new one can be opened.
  void CutRelay() { cutRelay = true; }

  // The name of every request so far, in order.
  std::vector<std::string> requests;

 private:
  friend class FaultyTransport;
  std::multimap<std::string, Fault> planned;
  std::map<std::size_t, Fault> plannedByNumber;
  std::multimap<std::string, std::function<void(Json&)>> plannedEdits;
  bool cutRelay = false;
};

class FaultyTransport : public Transport {
 public:
  FaultyTransport(std::unique_ptr<Transport> inner, std::shared_ptr<NetworkFaults> faults)
      : inner(std::move(inner)), faults(std::move(faults)) {}

  void Post(int requestId, const WireRequest& request) override;
  void OpenLink(int linkId) override;
  void SendFrame(const std::string& frame) override;
  void CloseLink() override;
  std::vector<TransportEvent> TakeEvents() override;

  // The server has gone, with all that was on its way to it and from it, and the link breaks. What
  // follows goes to the next one.
  void Replace(std::unique_ptr<Transport> next);

 private:
  // Runs actions when they are due, and never one before an earlier one.
  class Line {
   public:
    void After(double seconds, std::function<void()> action);
    void RunDue();
    void Clear() { waiting.clear(); }

   private:
    std::deque<std::pair<double, std::function<void()>>> waiting;
  };

  void Pass(TransportEvent event);

  std::unique_ptr<Transport> inner;
  std::shared_ptr<NetworkFaults> faults;
  Line requests, answers, framesOut, framesIn;
  std::vector<int> lostAnswers;
  std::map<int, std::function<void(Json&)>> edits;  // By the request's id.
  std::vector<TransportEvent> arrived;
  int openLink = 0;
};

}  // namespace sb
