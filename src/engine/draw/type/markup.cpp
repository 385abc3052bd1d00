/*
 * Walks UTF-8 text from the front and offers each position to OpenTags before it is read as text.
 * ReadLetters decodes what is left into letters that carry the bold, italic and colour state of
 * that moment, while WithoutMarkup copies the bytes. Tags left open hold until the end of the
 * text.
 */
#include "engine/draw/type/markup.h"

#include <bit>
#include <charconv>

namespace sb {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// The text must not be empty. At least the lead byte is taken, so callers always get on; a byte
// that breaks a sequence is left for the next call.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // The shift binds first. Lead byte 0xE2 has three leading ones, so the mask is 0x0f and 2 is
  // left.
  char32_t code = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Codes written longer than need be are refused: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
  return code < kLeastOfLength[length] || code > 0x10ffff || isSurrogate ? kReplacement : code;
}

std::optional<Color> ColorOfTag(std::string_view tag) {
  constexpr std::string_view kPrefix = "color=#";
  if (!tag.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = tag.substr(kPrefix.size());
  const char* const end = digits.data() + digits.size();
  std::uint32_t value = 0;
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  // Eight digits end in alpha: ff000080 is colour ff0000 with alpha 128 / 255.
  if (digits.size() == 8) return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
  return std::nullopt;
}

struct OpenTags {
  // Takes a known tag off the front of the text.
  bool Take(std::string_view& text) {
    // The longest tag, a colour with alpha, has 17 characters, so a lone '<' costs only a short
    // search.
    constexpr std::size_t kLongestTag = 20;
    if (text.front() != '<') return false;
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  // Bold and italic count their depth and colours are stacked, so closing an inner tag brings back
  // the outer state. A closing tag with nothing open is still taken out.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "i") {
      ++(tag == "b" ? bold : italic);
    } else if (tag == "/b" || tag == "/i") {
      int& depth = tag == "/b" ? bold : italic;
      if (depth > 0) --depth;
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const std::optional<Color> color = ColorOfTag(tag)) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
};

}  // namespace

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  OpenTags tags;
  for (std::string_view rest = text; !rest.empty();) {
    if (tags.Take(rest)) continue;
    plain += rest.front();
    rest.remove_prefix(1);
  }
  return plain;
}

std::vector<Letter> ReadLetters(std::string_view text, bool withMarkup) {
  std::vector<Letter> letters;
  OpenTags tags;
  for (std::string_view rest = text; !rest.empty();) {
    if (withMarkup && tags.Take(rest)) continue;
    // Measured before decoding, in the text with its tags: the letter in "<b>a" has index 3.
    const std::size_t byteIndex = text.size() - rest.size();
    char32_t code = TakeCodePoint(rest);
    if (code == '\t') code = ' ';
    if (code < ' ' && code != '\n') continue;
    Letter& letter = letters.emplace_back(Letter{code, byteIndex, tags.bold > 0, tags.italic > 0});
    if (!tags.colors.empty()) letter.color = tags.colors.back();
  }
  return letters;
}

}  // namespace sb
