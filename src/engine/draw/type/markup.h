// Reads UTF-8 with <b>, <i> and <color=#rrggbb> into letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace sb {

struct Letter {
  char32_t code;
  std::size_t byteIndex;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

// Anything else in angle brackets is text. A byte that is not UTF-8 becomes U+FFFD, and a control
// character other than the line feed becomes a space or is dropped.
std::vector<Letter> ReadLetters(std::string_view text, bool withMarkup);

// The text with its tags taken out and every other byte as it was.
std::string WithoutMarkup(std::string_view text);

}  // namespace sb
