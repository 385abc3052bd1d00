// The translation table: content/text/<language code>/*.json, and the terms that content adds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct Language {
  std::string name;  // In English, such as "Spanish".
  std::string code;
};

class Localization {
 public:
  // In the current language, else in English; a missing term is the empty text.
  static const std::string& Translate(std::string_view term);
  static bool HasTerm(std::string_view code, std::string_view term);
  // In that language only; a missing term is the empty text.
  static const std::string& TranslateIn(std::string_view code, std::string_view term);
  static std::vector<std::string> Terms(std::string_view code);
  static void AddTerm(std::string_view code, std::string term, std::string text);

  static const std::vector<Language>& Languages();
  static const Language& CurrentLanguage();
  // By name or by code; an unknown language is logged and ignored.
  static void SetLanguage(std::string_view nameOrCode);
  // Goes up with every change of language.
  static int Revision();
};

inline const std::string& Translate(std::string_view term) { return Localization::Translate(term); }

// Replaces "{0}", "{1}", ... in a translated text. A place without a value stays as it is.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& values);

}  // namespace sb
