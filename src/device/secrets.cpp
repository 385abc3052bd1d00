/*
 * Wraps libsodium for random hexadecimal ids and for sealing. Sealed text is the nonce, then the
 * authentication tag and the ciphertext; Seal and Unseal must agree on that layout and on BoxKey,
 * or what is stored can no longer be opened.
 */
#include "device/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace sb {
namespace {

constexpr std::size_t kNonce = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonce + crypto_secretbox_MACBYTES;

void StartSodium() {
  // A repeated sodium_init returns 1, so only a negative answer is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BytesIn(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Hashes a key of whatever length down to the fixed size that the box needs.
auto BoxKey(std::string_view key) {
  StartSodium();
  std::array<unsigned char, crypto_secretbox_KEYBYTES> boxKey{};
  crypto_generichash(boxKey.data(), boxKey.size(), BytesOf(key), key.size(), nullptr, 0);
  return boxKey;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  StartSodium();
  std::string random(bytes, '\0');
  randombytes_buf(random.data(), bytes);
  // sodium_bin2hex also writes a closing zero, so 16 bytes need 33 places; the string returned
  // ends before that zero.
  std::string hex(2 * bytes + 1, '\0');
  return sodium_bin2hex(hex.data(), hex.size(), BytesOf(random), bytes);
}

std::string Seal(std::string_view secret, std::string_view key) {
  const auto boxKey = BoxKey(key);
  std::string sealed(kOverhead + secret.size(), '\0');
  randombytes_buf(sealed.data(), kNonce);
  crypto_secretbox_easy(BytesIn(sealed) + kNonce, BytesOf(secret), secret.size(), BytesOf(sealed),
                        boxKey.data());
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  // Shorter text would make the subtraction below wrap around.
  if (sealed.size() < kOverhead) return std::nullopt;
  std::string secret(sealed.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(BytesIn(secret), BytesOf(sealed) + kNonce, sealed.size() - kNonce,
                                 BytesOf(sealed), BoxKey(key).data()) != 0) {
    return std::nullopt;
  }
  return secret;
}

}  // namespace sb
