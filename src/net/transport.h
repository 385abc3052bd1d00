// Carries requests and relay frames to a server and back. No call blocks, and whatever comes back
// waits until it is taken.
#pragma once

#include <string>
#include <vector>

namespace sb {

struct WireRequest;

// Seconds after which a request is given up.
inline constexpr double kRequestTimeout = 15;

struct TransportEvent {
  enum class Kind { Answer, Unreachable, Frame, LinkClosed };

  Kind kind;
  int id;            // Of the request, or of the link.
  std::string text;  // The answer, the frame, or the reason of a failure.
};

class Transport {
 public:
  virtual ~Transport() = default;

  // Requests reach the server in the order of posting, and none is ever sent twice.
  virtual void Post(int requestId, const WireRequest& request) = 0;

  // A link is one connection to the relay. Opening one closes the one before, and frames may be
  // sent at once.
  virtual void OpenLink(int linkId) = 0;
  virtual void SendFrame(const std::string& frame) = 0;
  virtual void CloseLink() = 0;

  virtual std::vector<TransportEvent> TakeEvents() = 0;
};

}  // namespace sb
