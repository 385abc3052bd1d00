// What players store of their own choosing, their user data and their events, counted for each
// account and for the address that the account was made from. A write that would take an account,
// or the accounts made in one place together, past their allowance is refused, so that nobody's
// writes ever crowd out another's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sb {

class Store;

struct Allowance {
  std::string_view kind;  // As the store names it.
  std::int64_t perAccount;
  std::int64_t perOrigin;  // For all the accounts made from one address.
  // What each account holds first is its own and does not count for its origin, so that a new
  // player at an address that is full still keeps a player's data.
  std::int64_t ownPerAccount = 0;
};

// Bytes of keys and values. A player's is about a KiB.
inline constexpr Allowance kUserDataAllowance{"user data", 256 << 10, 4 << 20, 4 << 10};
// Bytes of names and bodies. An account also keeps no more than its latest kEventsKept events:
// its oldest make room for the newest.
inline constexpr Allowance kEventAllowance{"event bytes", 256 << 10, 4 << 20};
inline constexpr int kEventsKept = 1000;

// Where an account is made, its address is kept only as a digest.
std::string OriginOf(std::string_view address);

// What one player holds.
class Holdings {
 public:
  Holdings(Store& store, std::string playerId) : store(&store), playerId(std::move(playerId)) {}

  std::int64_t Of(const Allowance& allowance) const;
  // Counts a change of what the account holds, for it and for its origin. Growth past either
  // allowance is refused, and leaves the counts as they were.
  void Change(const Allowance& allowance, std::int64_t change) const;

 private:
  std::int64_t Held(const std::string& holder, std::string_view kind) const;
  void Add(const std::string& holder, std::string_view kind, std::int64_t change) const;

  Store* store;
  std::string playerId;
};

}  // namespace sb
