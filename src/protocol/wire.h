// A back-end request and its answer as text, the same in the process and on the network.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/backend_error.h"

namespace sb {

inline constexpr std::string_view kApiPath = "/api/";  // Followed by the operation.
inline constexpr std::string_view kRelayPath = "/relay";
inline constexpr std::string_view kResetPath = "/reset";  // The page behind a recovery link.
inline constexpr std::size_t kMaxRequestBytes = 128 << 10;

struct WireRequest {
  std::string operation;
  std::string ticket;
  std::string body;
};

struct WireAnswer {
  BackendError error;
  Json data;
};

// A ticket goes into a header as a bearer token, and has only that token's characters: nothing
// that could end the header and begin another, or another request.
bool IsBearerToken(std::string_view ticket);

std::string EncodeAnswer(const WireAnswer& answer);
// A text that is no answer reads as an error.
WireAnswer DecodeAnswer(std::string_view text);

}  // namespace sb
