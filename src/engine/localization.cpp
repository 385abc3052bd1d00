/*
 * Answers term lookups from one table per language code, filled from that language's JSON files
 * when the code is first asked for and then kept in memory. Terms added by content go into the
 * same tables. The current language is a pointer, and a counter tells others when it has changed.
 */
#include "engine/localization.h"

#include <algorithm>
#include <charconv>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace sb {

void ReadJson(const JsonCursor& json, Language& language) {
  const auto name = json.Member("name");
  const auto code = json.Member("code");
  if (!name || !code) json.Fail("a name and a code");
  language = {name->Text(), code->Text()};
}

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const Language kEnglish{"English", "en"};

// Points at kEnglish until SetLanguage succeeds, then into the static list in Languages(), which
// is const once built, so the pointer stays good.
const Language* current = &kEnglish;
int revision = 0;

void ReadTerms(const std::filesystem::path& file, Table& table) {
  const Json json = ParseJsonFile(file);
  const JsonCursor root(json, JsonRules::Content, file.native());
  for (const JsonCursor& term : root.Members()) {
    // The first text wins. The files of one language share the table, so a repeat in a second file
    // is caught too.
    if (!table.emplace(term.Key(), term.Text()).second) {
      Log::Warning("{}: the term {} is given twice", file.native(), term.Key());
    }
  }
}

Table& TableOf(std::string_view code) {
  static std::map<std::string, Table, std::less<>> tables;
  if (const auto known = tables.find(code); known != tables.end()) return known->second;
  // The entry is made before any file is read, so a code without files gets an empty table and is
  // not looked for on disk again. A std::map does not move its entries, so the reference outlasts
  // the adding of other languages.
  Table& table = tables[std::string(code)];
  for (const std::filesystem::path& file : JsonFilesIn(ContentFolder() / "text" / code)) {
    RunProtected("the texts", [&] { ReadTerms(file, table); });
  }
  return table;
}

std::vector<Language> ReadLanguages() {
  std::vector<Language> languages;
  RunProtected("the list of languages",
               [&] { ReadContentFile(ContentFolder() / "text/languages.json", languages); });
  if (languages.empty()) languages.push_back(kEnglish);
  return languages;
}

}  // namespace

const std::string& Localization::Translate(std::string_view term) {
  static const std::string kMissing;
  for (const Language* language : {current, &kEnglish}) {
    const Table& table = TableOf(language->code);
    if (const auto entry = table.find(term); entry != table.end()) return entry->second;
  }
  return kMissing;
}

const std::string& Localization::TranslateIn(std::string_view code, std::string_view term) {
  static const std::string kMissing;
  const Table& table = TableOf(code);
  const auto entry = table.find(term);
  return entry == table.end() ? kMissing : entry->second;
}

bool Localization::HasTerm(std::string_view code, std::string_view term) {
  return TableOf(code).contains(term);
}

std::vector<std::string> Localization::Terms(std::string_view code) {
  std::vector<std::string> terms;
  for (const auto& [term, text] : TableOf(code)) terms.push_back(term);
  return terms;
}

void Localization::AddTerm(std::string_view code, std::string term, std::string text) {
  // TableOf loads the files first, so an added term replaces the text from a file.
  TableOf(code).insert_or_assign(std::move(term), std::move(text));
}

const std::vector<Language>& Localization::Languages() {
  static const std::vector<Language> languages = ReadLanguages();
  return languages;
}

const Language& Localization::CurrentLanguage() { return *current; }

void Localization::SetLanguage(std::string_view nameOrCode) {
  const auto match = std::ranges::find_if(Languages(), [&](const Language& language) {
    return language.name == nameOrCode || language.code == nameOrCode;
  });
  if (match == Languages().end()) return Log::Error("There is no language {}", nameOrCode);
  // Codes are compared, not pointers: going from kEnglish to the list's own "en" entry is no
  // change.
  if (match->code != current->code) ++revision;
  current = &*match;
}

int Localization::Revision() { return revision; }

// With the values "3" and "5", "{0} of {1}" becomes "3 of 5", while "{2}" stays as written.
// Inserted values are not scanned again, so braces inside them are kept.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end; ++next) {
    if (*next == '{') {
      std::size_t place = 0;
      const auto [after, error] = std::from_chars(next + 1, end, place);
      if (error == std::errc() && after != end && *after == '}' && place < values.size()) {
        filled += values[place];
        // This is the closing brace; the loop's own step moves past it.
        next = after;
        continue;
      }
    }
    filled += *next;
  }
  return filled;
}

}  // namespace sb
