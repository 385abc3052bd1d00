/*
 * Keeps a running total of bytes for each address under one mutex. Take adds to the total and
 * hands out a Share, whose destruction or overwriting calls Give to subtract the same number. A
 * Share points to its ledger, so the ledger must outlive it.
 */
#include "server/unsent_bytes.h"

#include <utility>

namespace sb {

UnsentBytes::Share::Share(UnsentBytes& ledger, const std::string& address, std::size_t bytes)
    : ledger(&ledger), address(address), bytes(bytes) {}

// The source loses its ledger, so the bytes are given back once, by the new owner.
UnsentBytes::Share::Share(Share&& other) noexcept
    : ledger(std::exchange(other.ledger, nullptr)),
      address(std::move(other.address)),
      bytes(std::exchange(other.bytes, 0)) {}

UnsentBytes::Share& UnsentBytes::Share::operator=(Share&& other) noexcept {
  if (this == &other) return *this;
  if (ledger) ledger->Give(address, bytes);
  ledger = std::exchange(other.ledger, nullptr);
  address = std::move(other.address);
  bytes = std::exchange(other.bytes, 0);
  return *this;
}

UnsentBytes::Share::~Share() {
  if (ledger) ledger->Give(address, bytes);
}

std::optional<UnsentBytes::Share> UnsentBytes::Take(const std::string& address, std::size_t bytes) {
  if (address.empty()) return Share();
  const std::lock_guard lock(mutex);
  std::size_t& holds = held[address];
  // With a limit of 100, an address at 0 may take 250; it is then refused until its total has
  // dropped far enough.
  if (holds > 0 && holds + bytes > perAddress) return std::nullopt;
  holds += bytes;
  return Share(*this, address, bytes);
}

bool UnsentBytes::IsFull(const std::string& address) const {
  if (address.empty()) return false;
  const std::lock_guard lock(mutex);
  const auto found = held.find(address);
  return found != held.end() && found->second >= perAddress;
}

void UnsentBytes::Give(const std::string& address, std::size_t bytes) {
  const std::lock_guard lock(mutex);
  const auto found = held.find(address);
  if (found == held.end()) return;
  found->second -= std::min(found->second, bytes);
  // Dropping addresses at zero keeps the map from growing with each address ever seen.
  if (found->second == 0) held.erase(found);
}

}  // namespace sb
