/*
 * Admits connections and keeps two indexes of them in step: each address's passes by waiting time,
 * and the addresses by how many they hold. An entry of the second is built from the size and first
 * element of a set in the first, so Unlist must run before such a set changes and List after it.
 */
#include "server/network/doorkeeper.h"

#include <limits>

#include "base/clock.h"

namespace sb {
namespace {

// A relay client is heard many times a second, and the order of connections need not be finer.
constexpr double kHeardPlayerPrecisionSeconds = 1;

}  // namespace

Doorkeeper::Pass::Pass(Doorkeeper& keeper, std::string address, std::function<void()> close)
    : keeper(&keeper),
      address(std::move(address)),
      close(std::move(close)),
      waitingSince(Clock::RealSeconds()) {
  ++keeper.total;
  // The parameter has been moved from, so the key is the member.
  Waiting& waiting = keeper.fromAddress[this->address];
  keeper.Unlist(waiting);
  waiting.emplace(waitingSince, this);
  keeper.List(waiting);
}

Doorkeeper::Pass::~Pass() {
  // A pass that was replaced has no keeper any more and must not be counted off twice.
  if (keeper) keeper->Forget(*this);
}

void Doorkeeper::Pass::HeardPlayer() {
  const double now = Clock::RealSeconds();
  if (!keeper || now - waitingSince < kHeardPlayerPrecisionSeconds) return;
  Waiting& waiting = keeper->fromAddress.at(address);
  keeper->Unlist(waiting);
  // The old time is part of the key, so the entry goes before waitingSince changes.
  waiting.erase({waitingSince, this});
  waitingSince = now;
  waiting.emplace(waitingSince, this);
  keeper->List(waiting);
}

std::shared_ptr<Doorkeeper::Pass> Doorkeeper::Admit(const std::string& address,
                                                    std::function<void()> close) {
  const auto found = fromAddress.find(address);
  const std::size_t held = found == fromAddress.end() ? 0 : found->second.size();
  // An empty address is exempt from this share and from the request rate, but still counts towards
  // the total.
  if (!address.empty() && held >= static_cast<std::size_t>(limits.connectionsFromAddress)) {
    return nullptr;
  }
  // Before the search for a place, so that the search is paid for too.
  if (!MayAsk(address)) return nullptr;
  // If the newcomer's address holds 1, it will hold 2, so only an address with 3 or more can lose
  // a connection. If there is none, the newcomer is turned away.
  Pass* const replaced = total >= limits.connections ? LongestWaitingAbove(held + 1) : nullptr;
  if (total >= limits.connections && !replaced) return nullptr;
  if (replaced) {
    Forget(*replaced);
    replaced->close();
  }
  return std::make_shared<Pass>(*this, address, std::move(close));
}

// With bytesPerRequest at 1024, a body of 2500 bytes takes 1 + 2 = 3 requests.
bool Doorkeeper::MayAsk(const std::string& address, std::size_t bytes) {
  return address.empty() || requests.TryTake(address, 1 + bytes / limits.bytesPerRequest);
}

// The longest waiting of each count above, and no more: there are no more counts than connections
// that an address may hold.
Doorkeeper::Pass* Doorkeeper::LongestWaitingAbove(std::size_t held) const {
  constexpr double kEarliest = -std::numeric_limits<double>::infinity();
  Pass* longest = nullptr;
  // Minus infinity and null sort before every real entry of a count, so each search lands on that
  // count's longest waiting, then skips to the next count.
  for (auto next = byHolding.lower_bound({held + 1, kEarliest, nullptr}); next != byHolding.end();
       next = byHolding.lower_bound({std::get<0>(*next) + 1, kEarliest, nullptr})) {
    Pass* const first = std::get<2>(*next);
    if (!longest || first->waitingSince < longest->waitingSince) longest = first;
  }
  return longest;
}

void Doorkeeper::Forget(Pass& pass) {
  pass.keeper = nullptr;
  --total;
  const auto found = fromAddress.find(pass.address);
  Unlist(found->second);
  found->second.erase({pass.waitingSince, &pass});
  // Addresses without connections are dropped, so the map does not grow with every address ever
  // seen.
  if (found->second.empty()) return void(fromAddress.erase(found));
  List(found->second);
}

void Doorkeeper::Unlist(const Waiting& waiting) {
  if (!waiting.empty())
    byHolding.erase({waiting.size(), waiting.begin()->first, waiting.begin()->second});
}

void Doorkeeper::List(const Waiting& waiting) {
  if (!waiting.empty())
    byHolding.emplace(waiting.size(), waiting.begin()->first, waiting.begin()->second);
}

}  // namespace sb
