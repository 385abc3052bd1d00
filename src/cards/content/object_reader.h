// Reads a JSON object key by key, for content whose form is not simply a record's fields.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace sb {

// The items of a list, or else the value itself: content may leave out the brackets around one
// item.
inline std::vector<JsonCursor> OneOrMore(const JsonCursor& json) {
  return json.Value().is_array() ? json.Items() : std::vector{json};
}

class ObjectReader {
 public:
  explicit ObjectReader(const JsonCursor& json) : json(json) {}

  std::optional<JsonCursor> Take(std::string_view key) {
    knownKeys.push_back(key);
    return json.Member(key);
  }

  // Whether the key was there. If not, the field is left as it is.
  template <class T>
  bool Read(std::string_view key, T& field) {
    const std::optional<JsonCursor> member = Take(key);
    if (member) ReadJson(*member, field);
    return member.has_value();
  }

  template <class T>
  bool ReadList(std::string_view key, std::vector<T>& list) {
    const std::optional<JsonCursor> member = Take(key);
    if (!member) return false;
    for (const JsonCursor& item : OneOrMore(*member)) ReadJson(item, list.emplace_back());
    return true;
  }

  template <class T>
  void Require(std::string_view key, T& field) {
    if (!Read(key, field)) json.Fail(fmt::format("the key \"{}\"", key));
  }

  // As the visitor of a record's fields.
  void operator()(std::string_view key, auto& field) { Read(key, field); }

  // Fails on any key that nothing has asked for.
  void Finish() const { json.RefuseKeysOtherThan(knownKeys); }

 private:
  const JsonCursor& json;
  std::vector<std::string_view> knownKeys;
};

}  // namespace sb
