#include "base/json.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"

namespace sb {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxQuotedLength = 60;

// Copying, comparing and writing a document all recurse, so depth is refused before parsing.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inText = !inText;
    if (inText) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

JsonCursor::JsonCursor(const Json& value, JsonRules rules, std::string_view source)
    : value(&value), rules(rules), name(source) {}

bool JsonCursor::IsNull() const { return value->is_null(); }

bool JsonCursor::IsText() const { return value->is_string(); }

void JsonCursor::Fail(std::string_view expected) const {
  throw JsonError(fmt::format("{}: expected {}, found {}", Path(), expected,
                              JsonText(*value).substr(0, kMaxQuotedLength)));
}

bool JsonCursor::Bool() const {
  if (!value->is_boolean()) Fail("true or false");
  return value->get<bool>();
}

std::int64_t JsonCursor::Integer(std::int64_t min, std::int64_t max) const {
  if (!value->is_number_integer()) Fail("a whole number");
  const auto number = value->get<std::int64_t>();
  const bool wrapped = value->is_number_unsigned() && number < 0;
  if (wrapped || number < min || number > max) Fail(fmt::format("{} to {}", min, max));
  return number;
}

double JsonCursor::Number() const {
  if (!value->is_number()) Fail("a number");
  return value->get<double>();
}

const std::string& JsonCursor::Text() const {
  if (!IsText()) Fail("a text");
  return value->get_ref<const std::string&>();
}

std::vector<JsonCursor> JsonCursor::Items() const {
  if (!value->is_array()) Fail("a list");
  std::vector<JsonCursor> items;
  for (const Json& item : *value) items.push_back(Child(item, {}, static_cast<int>(items.size())));
  return items;
}

std::vector<JsonCursor> JsonCursor::Members() const {
  if (!value->is_object()) Fail("an object");
  std::vector<JsonCursor> members;
  for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
    members.push_back(Child(member, key, -1));
  }
  return members;
}

std::optional<JsonCursor> JsonCursor::Member(std::string_view key) const {
  if (!value->is_object()) Fail("an object");
  for (const auto& [candidate, member] : value->get_ref<const Json::object_t&>()) {
    if (candidate == key) return Child(member, candidate, -1);
  }
  return std::nullopt;
}

void JsonCursor::RefuseKeysOtherThan(std::span<const std::string_view> known) const {
  for (const JsonCursor& member : Members()) {
    if (std::ranges::find(known, member.Key()) != known.end()) continue;
    throw JsonError(
        fmt::format("{}: unknown key, expected one of {}", member.Path(), fmt::join(known, " ")));
  }
}

JsonCursor JsonCursor::Child(const Json& child, std::string_view key, int position) const {
  JsonCursor cursor(child, rules, key);
  cursor.parent = this;
  cursor.index = position;
  return cursor;
}

std::string JsonCursor::Path() const {
  if (!parent) return fmt::format("{}: $", name);
  if (index >= 0) return fmt::format("{}[{}]", parent->Path(), index);
  return fmt::format("{}.{}", parent->Path(), name);
}

Json ParseJson(std::string_view text, std::string_view source) {
  if (NestsTooDeeply(text)) throw JsonError(fmt::format("{}: nested too deeply", source));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(fmt::format("{}: {}", source, error.what()));
  }
}

Json ParseJsonFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw JsonError(fmt::format("{}: cannot be read", file.native()));
  return ParseJson(*text, file.native());
}

std::string JsonText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(const JsonCursor& json, bool& value) { value = json.Bool(); }
void ReadJson(const JsonCursor& json, double& value) { value = json.Number(); }
void ReadJson(const JsonCursor& json, std::string& value) { value = json.Text(); }
void ReadJson(const JsonCursor& json, Json& value) { value = json.Value(); }

void ReadJson(const JsonCursor& json, float& value) {
  if (std::abs(json.Number()) > std::numeric_limits<float>::max()) json.Fail("a smaller number");
  value = static_cast<float>(json.Number());
}

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, std::int64_t value) { json = value; }
void WriteJson(Json& json, float value) { json = value; }
void WriteJson(Json& json, double value) { json = value; }
void WriteJson(Json& json, const char* value) { json = value; }
void WriteJson(Json& json, const std::string& value) { json = value; }
void WriteJson(Json& json, const Json& value) { json = value; }

}  // namespace sb
