// Records to and from JSON. Members keep their order and integers keep all 64 bits.
//
// A type with a form of its own declares, beside itself:
//   void ReadJson(const JsonCursor& json, Type& value);
//   void WriteJson(Json& json, const Type& value);
#pragma once

#include <array>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/by_name.h"
#include "base/enums.h"
#include "base/fields.h"
#include "base/json_fwd.h"
#include "base/math.h"

namespace sb {

// Its text names the source, the place in it and what was expected there.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Content is ours, so an unknown key or enumeration value is a mistake. The wire may come from a
// newer version: unknown keys are ignored, and null or an unknown enumeration name leaves a
// default.
enum class JsonRules { Content, Wire };

// A place in a document that knows the way to itself. It must not outlive the cursor it came from.
class JsonCursor {
 public:
  JsonCursor(const Json& value, JsonRules rules, std::string_view source = "JSON");

  const Json& Value() const { return *value; }
  bool IsContent() const { return rules == JsonRules::Content; }
  bool IsNull() const;
  bool IsText() const;
  [[noreturn]] void Fail(std::string_view expected) const;

  // Each of these fails when the value is of another kind.
  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  double Number() const;
  const std::string& Text() const;
  std::vector<JsonCursor> Items() const;
  std::vector<JsonCursor> Members() const;
  std::optional<JsonCursor> Member(std::string_view key) const;
  void RefuseKeysOtherThan(std::span<const std::string_view> known) const;

  // For a cursor that came from Members().
  std::string_view Key() const { return name; }

 private:
  JsonCursor Child(const Json& child, std::string_view key, int position) const;
  std::string Path() const;

  const Json* value;
  JsonRules rules;
  const JsonCursor* parent = nullptr;
  std::string_view name;  // The key, or at the root the source.
  int index = -1;         // In an array.
};

// Throws JsonError, also for a document nested deeply enough to endanger the stack.
Json ParseJson(std::string_view text, std::string_view source = "JSON");
Json ParseJsonFile(const std::filesystem::path& file);
// Never throws: bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);

void ReadJson(const JsonCursor& json, bool& value);
void ReadJson(const JsonCursor& json, float& value);
void ReadJson(const JsonCursor& json, double& value);
void ReadJson(const JsonCursor& json, std::string& value);
void ReadJson(const JsonCursor& json, Json& value);

template <std::signed_integral T>
void ReadJson(const JsonCursor& json, T& value) {
  value =
      static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <NamedEnum E>
[[noreturn]] void FailAsUnknownEnumerator(const JsonCursor& json) {
  std::string expected = "one of";
  for (const auto& entry : kEnumerators<E>) expected.append(" ").append(entry.name);
  json.Fail(expected);
}

// By name or by number.
template <NamedEnum E>
void ReadJson(const JsonCursor& json, E& value) {
  int number = 0;
  if (!json.IsText()) ReadJson(json, number);
  if (const auto known = json.IsText() ? EnumFromName<E>(json.Text()) : EnumFromNumber<E>(number)) {
    value = *known;
  } else if (json.IsContent()) {
    FailAsUnknownEnumerator<E>(json);
  } else if (!json.IsText()) {
    value = static_cast<E>(number);
  }
}

template <NamedEnum E>
void ReadJson(const JsonCursor& json, ByName<E>& field) {
  std::optional<E> value = EnumFromName<E>(json.Text());
  if (!value && !json.IsContent()) value = field.whenUnknown;
  if (!value) FailAsUnknownEnumerator<E>(json);
  field.value = *value;
}

template <class T>
void ReadJson(const JsonCursor& json, std::vector<T>& list) {
  list.clear();
  for (const JsonCursor& item : json.Items()) {
    T value{};
    ReadJson(item, value);
    list.push_back(std::move(value));
  }
}

template <class T, std::size_t N>
void ReadJson(const JsonCursor& json, std::array<T, N>& list) {
  const std::vector<JsonCursor> items = json.Items();
  if (items.size() != N) json.Fail("a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) ReadJson(items[i], list[i]);
}

template <class T, class Less>
void ReadJson(const JsonCursor& json, std::map<std::string, T, Less>& map) {
  map.clear();
  for (const JsonCursor& member : json.Members()) ReadJson(member, map[std::string(member.Key())]);
}

template <class T>
void ReadJson(const JsonCursor& json, std::optional<T>& value) {
  if (json.IsNull()) return value.reset();
  ReadJson(json, value.emplace());
}

template <class T>
void ReadJson(const JsonCursor& json, std::shared_ptr<T>& value) {
  value = json.IsNull() ? nullptr : std::make_shared<T>();
  if (value) ReadJson(json, *value);
}

// An absent key leaves the field as it is.
template <Record T>
void ReadJson(const JsonCursor& json, T& record) {
  std::vector<std::string_view> keys;
  record.Fields([&](std::string_view key, auto& field) {
    keys.push_back(key);
    const std::optional<JsonCursor> member = json.Member(key);
    if (member && (json.IsContent() || !member->IsNull())) ReadJson(*member, field);
  });
  if (json.IsContent()) json.RefuseKeysOtherThan(keys);
}

void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, std::int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, const char* value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, const Json& value);

template <class T>
Json ToJson(const T& value);

template <NamedEnum E>
void WriteJson(Json& json, E value) {
  WriteJson(json, static_cast<int>(value));
}

template <NamedEnum E>
void WriteJson(Json& json, const ByName<E>& field) {
  WriteJson(json, EnumName(field.value));
}

template <class T>
void WriteJson(Json& json, const std::vector<T>& list) {
  json = Json::array();
  for (const T& item : list) json.push_back(ToJson(item));
}

template <class T, std::size_t N>
void WriteJson(Json& json, const std::array<T, N>& list) {
  WriteJson(json, std::vector<T>(list.begin(), list.end()));
}

template <class T, class Less>
void WriteJson(Json& json, const std::map<std::string, T, Less>& map) {
  json = Json::object();
  for (const auto& [key, item] : map) json[key] = ToJson(item);
}

template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
  json = value ? ToJson(*value) : Json();
}

template <class T>
void WriteJson(Json& json, const std::shared_ptr<T>& value) {
  json = value ? ToJson(*value) : Json();
}

template <Record T>
void WriteJson(Json& json, const T& record) {
  json = Json::object();
  ForEachField(record, [&](std::string_view key, const auto& field) {
    json[std::string(key)] = ToJson(field);
  });
}

template <class T>
Json ToJson(const T& value) {
  Json json;
  WriteJson(json, value);
  return json;
}

// A value from the wire. Throws JsonError when it has the wrong shape.
template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(JsonCursor(json, JsonRules::Wire), value);
  return value;
}

template <class T>
std::optional<T> TryFromJson(const Json& json) {
  try {
    return FromJson<T>(json);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    return FromJson<T>(ParseJson(text));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Reads a content file over the defaults in `value`. Throws JsonError.
template <class T>
void ReadContentFile(const std::filesystem::path& file, T& value) {
  const Json json = ParseJsonFile(file);
  ReadJson(JsonCursor(json, JsonRules::Content, file.native()), value);
}

}  // namespace sb
