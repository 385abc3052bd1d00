#include "server/accounts/names.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "server/store/store.h"

namespace sb {
namespace {

// Each letter that can stand in a name and looks like a Latin one, with the letter that it looks
// like. A letter that resembles one Latin letter as a capital and another in small print has two
// entries, one for each form; a small letter drawn as a small capital counts as that capital.
constexpr std::pair<char16_t, std::string_view> kLookAlikes[] = {
    // Latin letters that differ only by a missing dot, a smaller stem or a lost bar.
    {u'ı', "i"},
    {u'ĸ', "k"},
    {u'ſ', "f"},
    // Greek capitals.
    {u'Α', "a"},
    {u'Β', "b"},
    {u'Ε', "e"},
    {u'Ζ', "z"},
    {u'Η', "h"},
    {u'Ι', "i"},
    {u'Κ', "k"},
    {u'Μ', "m"},
    {u'Ν', "n"},
    {u'Ο', "o"},
    {u'Ρ', "p"},
    {u'Τ', "t"},
    {u'Υ', "y"},
    {u'Χ', "x"},
    {u'Ϊ', "Ï"},
    {u'Ϋ', "Ÿ"},
    {u'Ϲ', "c"},
    {u'Ϻ', "m"},
    {u'Ϝ', "f"},
    {u'ϒ', "y"},
    // Greek small letters.
    {u'α', "a"},
    {u'γ', "y"},
    {u'η', "n"},
    {u'ι', "i"},
    {u'κ', "k"},
    {u'ϰ', "k"},
    {u'ν', "v"},
    {u'ο', "o"},
    {u'ρ', "p"},
    {u'υ', "u"},
    {u'χ', "x"},
    {u'ω', "w"},
    {u'ϲ', "c"},
    {u'ϳ', "j"},
    {u'ϱ', "p"},
    {u'τ', "t"},
    {u'ά', "á"},
    {u'ή', "ń"},
    {u'ί', "í"},
    {u'ϊ', "ï"},
    {u'ό', "ó"},
    {u'ύ', "ú"},
    {u'ϋ', "ü"},
    // Cyrillic capitals.
    {u'А', "a"},
    {u'В', "b"},
    {u'Е', "e"},
    {u'Ѐ', "È"},
    {u'Ё', "Ë"},
    {u'Ѕ', "s"},
    {u'І', "i"},
    {u'Ї', "Ï"},
    {u'Ј', "j"},
    {u'К', "k"},
    {u'М', "m"},
    {u'Н', "h"},
    {u'О', "o"},
    {u'Р', "p"},
    {u'С', "c"},
    {u'Т', "t"},
    {u'У', "y"},
    {u'Х', "x"},
    {u'Ѵ', "v"},
    {u'Ь', "b"},
    {u'Ѡ', "w"},
    // Cyrillic small letters.
    {u'а', "a"},
    {u'г', "r"},
    {u'в', "b"},
    {u'е', "e"},
    {u'ѐ', "è"},
    {u'ё', "ë"},
    {u'к', "k"},
    {u'м', "m"},
    {u'н', "h"},
    {u'о', "o"},
    {u'п', "n"},
    {u'р', "p"},
    {u'с', "c"},
    {u'т', "t"},
    {u'у', "y"},
    {u'х', "x"},
    {u'ѕ', "s"},
    {u'і', "i"},
    {u'ї', "ï"},
    {u'ј', "j"},
    {u'ѵ', "v"},
    {u'ћ', "ħ"},
    {u'ѡ', "w"},
};

std::string_view LookAlikeOf(char16_t letter) {
  for (const auto& [from, to] : kLookAlikes) {
    if (from == letter) return to;
  }
  return {};
}

bool IsContinuationByte(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // Every letter that the table knows takes two bytes.
    if (byte >= 0xc2 && byte <= 0xdf && i + 1 < name.size() &&
        IsContinuationByte(static_cast<unsigned char>(name[i + 1]))) {
      const auto letter = static_cast<char16_t>(((byte & 0x1f) << 6) |
                                                (static_cast<unsigned char>(name[i + 1]) & 0x3f));
      const std::string_view lookAlike = LookAlikeOf(letter);
      folded += lookAlike.empty() ? name.substr(i, 2) : lookAlike;
      ++i;
    } else {
      folded += static_cast<char>(std::tolower(byte));
    }
  }
  return folded;
}

void FoldStoredNames(Store& store) {
  // A missing name has no folded form.
  const auto key = [](const Row& row, int column) -> std::optional<std::string> {
    if (row.IsNull(column)) return std::nullopt;
    return FoldedName(row.Text(column));
  };
  const auto stored = [](const Row& row, int column) -> std::optional<std::string> {
    if (row.IsNull(column)) return std::nullopt;
    return row.Text(column);
  };
  const auto value = [](const std::optional<std::string>& text) -> SqlValue {
    if (text) return std::string_view(*text);
    return nullptr;
  };
  for (const Row& row :
       store.Rows(R"(SELECT id, display_name, username, display_key, username_key FROM players
                     WHERE coalesce(display_name, username, display_key, username_key) NOT NULL)")) {
    const std::optional<std::string> displayKey = key(row, 1), usernameKey = key(row, 2);
    if (displayKey == stored(row, 3) && usernameKey == stored(row, 4)) continue;
    store.Run("UPDATE players SET display_key = ?2, username_key = ?3 WHERE id = ?1",
              {row.Text(0), value(displayKey), value(usernameKey)});
  }
}

}  // namespace sb
