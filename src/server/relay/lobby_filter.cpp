/*
 * Turns a filter text into comparisons and tests rooms against them. Parsing eats the text from
 * the front: the helpers cut what they have read off one shared view, so the order of their calls
 * is the grammar. Anything unexpected ends the parse without a filter.
 */
#include "server/relay/lobby_filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sb {
namespace {

constexpr std::size_t kMaxFilterBytes = 256;

struct Operator {
  std::string_view sign;
  bool (*holds)(std::partial_ordering);
};

constexpr Operator kOperators[] = {{"<", std::is_lt},    {"<=", std::is_lteq}, {">", std::is_gt},
                                   {">=", std::is_gteq}, {"=", std::is_eq},    {"!=", std::is_neq}};

bool IsSpace(unsigned char c) { return c == ' '; }
// The minus sign lets a negative number be read as one word.
bool IsOfWord(unsigned char c) { return std::isalnum(c) || c == '-'; }
bool IsOfSign(unsigned char c) { return c == '<' || c == '>' || c == '=' || c == '!'; }

std::string_view TakeWhile(std::string_view& text, bool (*belongs)(unsigned char)) {
  const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
  text.remove_prefix(run.size());
  return run;
}

// Spaces after the token go too, so that trailing ones do not start another round in Parse.
std::string_view TakeToken(std::string_view& text, bool (*belongs)(unsigned char)) {
  TakeWhile(text, IsSpace);
  const std::string_view token = TakeWhile(text, belongs);
  TakeWhile(text, IsSpace);
  return token;
}

}  // namespace

std::optional<LobbyFilter::Comparison> LobbyFilter::TakeComparison(std::string_view& text) {
  const std::string_view property = TakeToken(text, IsOfWord);
  // The whole run of signs is looked up, so "<=" is not taken for "<", and "=<" is refused.
  const auto* op = std::ranges::find(kOperators, TakeToken(text, IsOfSign), &Operator::sign);
  const std::string_view digits = TakeToken(text, IsOfWord);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  // from_chars stops at the first character that is no digit: "12x" fails on end, and a number too
  // large for an int on error.
  if (property.empty() || op == std::end(kOperators) || error != std::errc() ||
      end != digits.end()) {
    return std::nullopt;
  }
  return Comparison{std::string(property), op->holds, value};
}

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
  if (text.size() > kMaxFilterBytes) return std::nullopt;
  LobbyFilter filter;
  while (!text.empty()) {
    // An AND must be followed by a comparison: in "C0 < 5 AND" the next property is empty, and the
    // text is refused.
    if (!filter.comparisons.empty() && TakeToken(text, IsOfWord) != "AND") return std::nullopt;
    std::optional<Comparison> comparison = TakeComparison(text);
    if (!comparison) return std::nullopt;
    filter.comparisons.push_back(std::move(*comparison));
  }
  return filter;
}

bool LobbyFilter::Matches(const RoomOptions& room) const {
  return std::ranges::all_of(comparisons, [&](const Comparison& comparison) {
    const auto property = room.properties.find(comparison.property);
    return property != room.properties.end() &&
           std::ranges::count(room.lobbyProperties, comparison.property) &&
           comparison.holds(property->second <=> comparison.value);
  });
}

}  // namespace sb
