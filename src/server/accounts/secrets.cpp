/*
 * Makes random secrets and digests with libsodium, and handles passwords in two steps. Hash and
 * Verify only look for a finished outcome; without one, the question is noted and Needed is
 * thrown. Perform answers the noted question, and the same call made again then returns. One
 * question is held at a time, so a different one discards the answer before it.
 */
#include "server/accounts/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace sb {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot be started");
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string NewSecret() {
  StartSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Digest(std::string_view secret) {
  StartSodium();
  Bytes bytes;
  // No key and no salt, so equal secrets have equal digests and a stored row can be found by its
  // digest.
  crypto_generichash(bytes.data(), bytes.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  return Hex(bytes);
}

std::string PasswordWork::Hash(const std::string& password) {
  const std::string& hash = Outcome("", password);
  if (hash.empty()) throw std::runtime_error("there is no memory to hash a password");
  return hash;
}

bool PasswordWork::Verify(const std::string& hash, const std::string& password) {
  // An empty hash must stop here, since Outcome would take it as a request for a new hash.
  return !hash.empty() && !Outcome(hash, password).empty();
}

const std::string& PasswordWork::Outcome(const std::string& storedHash,
                                         const std::string& password) {
  if (outcome && againstHash == storedHash && candidate == password) return *outcome;
  againstHash = storedHash;
  candidate = password;
  outcome.reset();
  throw Needed{};
}

bool PasswordWork::HasVerified(const std::string& hash, const std::string& password) const {
  return outcome && !hash.empty() && againstHash == hash && candidate == password;
}

void PasswordWork::Perform(PasswordCost cost) {
  StartSodium();
  // The account's share covers one piece of work; the next has to claim it again.
  paidByAccount = false;
  if (!againstHash.empty()) {
    const int mismatch =
        crypto_pwhash_str_verify(againstHash.c_str(), candidate.data(), candidate.size());
    // A match gives back the stored hash, as Verify only asks whether the outcome is empty.
    outcome = mismatch ? "" : againstHash;
    return;
  }
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const int failed =
      crypto_pwhash_str_alg(hash.data(), candidate.data(), candidate.size(), cost.passes,
                            cost.memoryBytes, crypto_pwhash_ALG_ARGON2ID13);
  outcome = failed ? "" : hash.data();
}

}  // namespace sb
