// Texts by key: a player's user data, a character's data, the title data. Like all the handles of
// the store it is cheap to copy, and reads and writes straight through.
#pragma once

#include "base/json.h"
#include "protocol/backend_types.h"

namespace sb {

class Store;

class DataBag {
 public:
  DataBag(Store& store, std::string owner, const char* scope)
      : store(&store), owner(std::move(owner)), scope(scope) {}

  std::optional<std::string> Text(std::string_view key) const;
  bool Has(std::string_view key) const { return Text(key).has_value(); }
  // Those of the keys that are present; with no keys, all.
  TextMap Texts(const std::vector<std::string>& keys = {}) const;
  int Size() const;
  // Of the keys and the values.
  std::int64_t Bytes() const;

  void SetText(std::string_view key, std::string_view text) const;
  void Remove(std::string_view key) const;

  // The text as JSON: a number, a list, a record. The fallback stands in for a text that is absent
  // or unreadable.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    const std::optional<std::string> text = Text(key);
    return text ? TryFromJsonText<T>(*text).value_or(std::move(fallback)) : std::move(fallback);
  }

  template <class T>
  void Set(std::string_view key, const T& value) const {
    SetText(key, JsonText(ToJson(value)));
  }

 private:
  Store* store;
  std::string owner;
  const char* scope;
};

}  // namespace sb
