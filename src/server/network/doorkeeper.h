// Counts the open connections, in all and from each address, and the requests of each address.
// Used on the network thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "server/rate_limiter.h"

namespace sb {

struct DoorLimits {
  int connections;
  int connectionsFromAddress;
  Rate requestsFromAddress;
  std::size_t bytesPerRequest;  // Of a body: each as many more counts as one more request.
};

class Doorkeeper {
 public:
  // Held for as long as the connection is open.
  class Pass {
   public:
    Pass(Doorkeeper& keeper, std::string address, std::function<void()> close);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    const std::string& Address() const { return address; }
    // A signed-in player has asked something over the connection.
    void HeardPlayer();

   private:
    friend class Doorkeeper;

    Doorkeeper* keeper;  // None once the connection has been let go of.
    const std::string address;
    const std::function<void()> close;
    double waitingSince;  // For a signed-in player's request, or since it opened.
  };

  explicit Doorkeeper(DoorLimits limits) : limits(limits), requests(limits.requestsFromAddress) {}

  // None when the connection is turned away. When all connections are taken, a new one takes the
  // place of the one that has waited longest without a signed-in player's request, among those
  // of the addresses that hold more than the newcomer's will; so that no address holds more than
  // its share of a full server, and a new player or one who has dropped always comes in.
  std::shared_ptr<Pass> Admit(const std::string& address, std::function<void()> close);

  // A large body takes long to read, so that every KiB of it counts as one more request.
  bool MayAsk(const std::string& address, std::size_t bytes = 0);

 private:
  using Waiting = std::set<std::pair<double, Pass*>>;  // The longest waiting first.
  // Each address by how many it holds, and then by its longest waiting: those of each count can be
  // found without looking at every address.
  using ByHolding = std::set<std::tuple<std::size_t, double, Pass*>>;

  Pass* LongestWaitingAbove(std::size_t held) const;
  void Forget(Pass& pass);
  // Around each change to the address's connections.
  void Unlist(const Waiting& waiting);
  void List(const Waiting& waiting);

  const DoorLimits limits;
  int total = 0;
  std::unordered_map<std::string, Waiting> fromAddress;
  ByHolding byHolding;
  RateLimiter requests;
};

}  // namespace sb
