// Tickets, digests and password hashes. No secret is ever stored as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sb {

// 256 unguessable bits, in hexadecimal.
std::string NewSecret();
// What is stored in place of a ticket, a reset token or a device id.
std::string Digest(std::string_view secret);

// Of Argon2id.
struct PasswordCost {
  int passes = 2;
  std::size_t memoryBytes = 64 << 20;

  static PasswordCost Cheapest() { return {1, 8 << 10}; }
};

// The slow part of one request. Hashing a password must not hold up the store, so the first time
// that an operation asks, it is interrupted by Needed and rolled back. Another thread then calls
// Perform, and the operation runs again from the start and finds its answer ready.
class PasswordWork {
 public:
  struct Needed {};

  std::string Hash(const std::string& password);
  bool Verify(const std::string& hash, const std::string& password);

  void Perform(PasswordCost cost);

  // Whether that check has been performed, and Verify has its outcome.
  bool HasVerified(const std::string& hash, const std::string& password) const;
  // The work that is asked next is paid for by the share of the account that it is for, and not
  // by the allowance of the caller's address.
  void PayFromAccountShare() { paidByAccount = true; }
  bool IsPaidByAccount() const { return paidByAccount; }

 private:
  // The hash that the password has, or empty when it does not match `storedHash`.
  const std::string& Outcome(const std::string& storedHash, const std::string& password);

  std::string againstHash;  // Empty when a new hash is to be made.
  std::string candidate;
  std::optional<std::string> outcome;
  bool paidByAccount = false;
};

}  // namespace sb
