/*
 * Parses JSON text into a document and reads typed values out of it, with errors that name the
 * place. ParseJson feeds the parser's events to Builder, which fills the document from the root
 * down and gives up on deep nesting. A JsonCursor then walks the finished document: each child
 * cursor points to its parent, so that a failed read can spell the whole path. ReadJson and
 * WriteJson are the small overloads that tie C++ types to both directions.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/files.h"

namespace sb {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxQuotedLength = 60;
// Up to this many members, a key is looked for among them; beyond, in an index.
constexpr std::size_t kMembersWithoutIndex = 32;

// Builds a document from the parser's events in time linear in its size. The parser's own builder
// looks each key up among the members before it, which an object of many keys turns quadratic.
// As there, a key that comes again keeps its place and takes the later value. Copying, comparing
// and writing a document all recurse, so depth is refused here.
class Builder {
 public:
  explicit Builder(Json& root) : root(root) {}

  // Texts are copied, which leaves the parser its buffer for the next one.
  bool null() { return Put(nullptr), true; }
  // Returning true tells the parser to go on; false stops it.
  bool boolean(bool value) { return Put(value), true; }
  bool number_integer(Json::number_integer_t value) { return Put(value), true; }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value), true; }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value), true; }
  bool string(std::string& value) { return Put(value), true; }
  bool binary(Json::binary_t&) { return false; }  // Only binary formats have it.

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& key) {
    Level& level = levels.back();
    Members& members = level.value->get_ref<Json::object_t&>();
    // Members grow one at a time, so this test meets 32 exactly and the index is made once, from
    // the members so far. From then on each new key enters both.
    if (members.size() == kMembersWithoutIndex && !level.index) {
      level.index = std::make_unique<Index>();
      for (std::size_t i = 0; i < members.size(); ++i) level.index->emplace(members[i].first, i);
    }
    std::optional<std::size_t> found;
    if (level.index) {
      const auto known = level.index->find(key);
      if (known != level.index->end()) found = known->second;
    } else {
      const auto known = std::ranges::find(members, key, &Members::value_type::first);
      if (known != members.end()) found = known - members.begin();
    }
    if (!found) {
      found = members.size();
      if (level.index) level.index->emplace(key, *found);
      // The null holds the place until the value's own event arrives. A key met again reuses its
      // place: {"a":1,"b":2,"a":3} ends as a 3, b 2.
      members.emplace_back(key, nullptr);
    }
    member = &members[*found].second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    failure = error.what();
    return false;
  }

  bool tooDeep = false;
  std::string failure;

 private:
  // The members in order, without the search for a key that comes again.
  using Members = Json::object_t::Container;
  using Index = std::unordered_map<std::string, std::size_t>;

  // One open object or array. The pointer stays good because a container gets no new elements
  // while a child of it is open.
  struct Level {
    Json* value;
    std::unique_ptr<Index> index;  // For an object of many members.
  };

  // Stores a value where the document stands: as the root when nothing is open, at the end of an
  // open array, or in the member that the last key chose. Returns its final address, which Open
  // needs.
  template <class Value>
  Json* Put(Value&& value) {
    if (levels.empty()) return &(root = std::forward<Value>(value));
    Json& parent = *levels.back().value;
    if (!parent.is_array()) return &(*member = std::forward<Value>(value));
    return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
  }

  bool Open(Json empty) {
    // Counts the containers already open, so 64 may nest and the 65th stops the parser.
    if (Count(levels) == kMaxDepth) {
      tooDeep = true;
      return false;
    }
    levels.push_back({Put(std::move(empty)), nullptr});
    return true;
  }

  bool Close() {
    levels.pop_back();
    return true;
  }

  Json& root;
  std::vector<Level> levels;
  Json* member = nullptr;
};

}  // namespace

// Keeps the address of the value, so the document must outlive the cursor.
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
  // An unsigned value above the int64 range turns negative in get: 18446744073709551615 reads as
  // -1, and would otherwise pass a range that includes -1.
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
  items.reserve(value->size());
  // The size before the push is the item's position.
  for (const Json& item : *value) items.push_back(Child(item, {}, static_cast<int>(items.size())));
  return items;
}

std::vector<JsonCursor> JsonCursor::Members() const {
  if (!value->is_object()) Fail("an object");
  std::vector<JsonCursor> members;
  members.reserve(value->size());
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

// The child points to this cursor, which must stay alive and in place while the child is used.
JsonCursor JsonCursor::Child(const Json& child, std::string_view key, int position) const {
  JsonCursor cursor(child, rules, key);
  cursor.parent = this;
  cursor.index = position;
  return cursor;
}

// Built from the root down by recursion: position 2 of "decks" in a.json reads "a.json:
// $.decks[2]".
std::string JsonCursor::Path() const {
  if (!parent) return fmt::format("{}: $", name);
  if (index >= 0) return fmt::format("{}[{}]", parent->Path(), index);
  return fmt::format("{}.{}", parent->Path(), name);
}

Json ParseJson(std::string_view text, std::string_view source) {
  Json json;
  Builder builder(json);
  if (Json::sax_parse(text, &builder)) return json;
  // Refusing depth makes no parse_error call, so failure is empty then and the flag is asked
  // first.
  if (builder.tooDeep) throw JsonError(fmt::format("{}: nested too deeply", source));
  throw JsonError(fmt::format("{}: {}", source, builder.failure));
}

Json ParseJsonFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw JsonError(fmt::format("{}: cannot be read", file.native()));
  return ParseJson(*text, file.native());
}

std::string JsonText(const Json& json) {
  // Compact, on one line. Bytes that are not valid UTF-8 become replacement characters; the
  // default handler would throw, even while Fail is wording an error.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(const JsonCursor& json, bool& value) { value = json.Bool(); }
void ReadJson(const JsonCursor& json, double& value) { value = json.Number(); }
void ReadJson(const JsonCursor& json, std::string& value) { value = json.Text(); }
void ReadJson(const JsonCursor& json, Json& value) { value = json.Value(); }

void ReadJson(const JsonCursor& json, float& value) {
  // Checked as a double, because converting one beyond float's range is undefined: 1e39 is
  // refused, 3e38 passes.
  if (std::abs(json.Number()) > std::numeric_limits<float>::max()) json.Fail("a smaller number");
  value = static_cast<float>(json.Number());
}

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, std::int64_t value) { json = value; }
void WriteJson(Json& json, float value) { json = value; }
void WriteJson(Json& json, double value) { json = value; }
// Without this overload a char pointer would convert to bool and be written as true.
void WriteJson(Json& json, const char* value) { json = value; }
void WriteJson(Json& json, const std::string& value) { json = value; }
void WriteJson(Json& json, const Json& value) { json = value; }

}  // namespace sb
