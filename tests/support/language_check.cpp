#include "support/language_check.h"

#include <algorithm>
#include <regex>
#include <unordered_set>

#include "engine/engine.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

std::string StripMarkup(std::string_view text) {
  static const std::regex kTag(R"(</?(b|i|color)(=[^>]*)?>)");
  return std::regex_replace(std::string(text), kTag, "");
}

// The translations of one language: whole texts, and patterns for those with places to fill.
class TextsOf {
 public:
  explicit TextsOf(std::string_view code) {
    static const std::regex kPlace(R"(\{\d+\})");
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    const Language before = Localization::CurrentLanguage();
    Localization::SetLanguage(code);
    for (const std::string& term : Localization::Terms(code)) {
      std::string text = StripMarkup(Translate(term));
      if (!std::regex_search(text, kPlace)) {
        whole.insert(std::move(text));
        continue;
      }
      // Only a text with words of its own around its places tells one language from another.
      if (!std::regex_search(std::regex_replace(text, kPlace, ""), std::regex("[A-Za-z]{2}"))) {
        continue;
      }
      std::string pattern;
      std::sregex_token_iterator piece(text.begin(), text.end(), kPlace, {-1, 0});
      for (; piece != std::sregex_token_iterator(); ++piece) {
        const std::string part = *piece;
        pattern += std::regex_match(part, kPlace) ? std::string(R"([\s\S]*?)")
                                                  : std::regex_replace(part, kSpecial, R"(\$&)");
      }
      filled.emplace_back(pattern);
    }
    Localization::SetLanguage(before.code);
  }

  bool Holds(const std::string& text) const {
    if (whole.contains(text)) return true;
    return std::ranges::any_of(filled,
                               [&](const std::regex& one) { return std::regex_match(text, one); });
  }

 private:
  std::unordered_set<std::string> whole;
  std::vector<std::regex> filled;
};

template <class Visit>
void VisitTexts(const Node* parent, bool hiddenToo, const Visit& visit) {
  for (const auto& child : parent->RawChildren()) {
    if (!hiddenToo && !child->IsActive()) continue;
    if (const auto* text = dynamic_cast<const Text*>(child.get())) visit(*text);
    VisitTexts(child.get(), hiddenToo, visit);
  }
}

}  // namespace

std::vector<std::string> TextsLeftInLanguage(std::string_view oldCode, std::string_view newCode,
                                             const Node* root, bool hiddenToo) {
  const TextsOf before(oldCode);
  const TextsOf after(newCode);
  std::vector<std::string> left;
  VisitTexts(root, hiddenToo, [&](const Text& text) {
    if (!text.Term().empty()) return;
    const std::string shown = StripMarkup(text.GetText());
    if (shown.empty() || !before.Holds(shown) || after.Holds(shown)) return;
    left.push_back(PathOf(&text) + ": " + shown);
  });
  return left;
}

}  // namespace sb
