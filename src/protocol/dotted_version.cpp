/*
 * Parses dotted version texts into lists of numbers and compares them part by part, so that 1.10
 * is newer than 1.9.
 */
#include "protocol/dotted_version.h"

#include <fmt/format.h>

#include <charconv>

namespace sb {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
  DottedVersion version;
  const char* next = text.data();
  const char* const end = next + text.size();
  for (;; ++next) {
    // After a dot at the very end nothing is left to read, so "1." fails here. A sign, or a number
    // too large for unsigned, fails too.
    const auto [stop, error] = std::from_chars(next, end, version.parts.emplace_back());
    if (error != std::errc() || version.parts.size() > 4) return std::nullopt;
    next = stop;
    if (next == end) break;
    if (*next != '.') return std::nullopt;
  }
  if (version.parts.size() < 2) return std::nullopt;
  return version;
}

std::string DottedVersion::Text() const { return fmt::to_string(fmt::join(parts, ".")); }

bool IsNewerVersion(std::string_view candidate, std::string_view known) {
  const auto first = DottedVersion::Parse(candidate);
  const auto second = DottedVersion::Parse(known);
  // Comparing the optionals directly would rank an unreadable text below every version, hence the
  // test of both first.
  return first && second && *first > *second;
}

}  // namespace sb
