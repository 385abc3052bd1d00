// Unguessable ids, and sealing a short secret under a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sb {

// Twice as many hexadecimal digits.
std::string RandomHex(std::size_t bytes);

// The key is any unguessable text.
std::string Seal(std::string_view secret, std::string_view key);
// Empty when the key is wrong or the bytes were changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace sb
