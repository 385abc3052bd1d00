// Reads the texts that the back end keeps for an account or a warlord. An unreadable value is
// logged and counts as absent, so that one bad key cannot stop a sign-in.
#pragma once

#include <boost/algorithm/string/predicate.hpp>

#include "base/json.h"
#include "base/log.h"
#include "protocol/backend_types.h"
#include "protocol/records/progress_calls.h"

namespace sb {

class StoredValues {
 public:
  explicit StoredValues(const TextMap& values) : values(values) {}

  bool Has(const std::string& key) const { return values.contains(key); }
  std::string Text(const std::string& key) const { return Has(key) ? values.at(key) : ""; }
  // "True" in any letter case.
  bool Flag(const std::string& key) const { return boost::iequals(Text(key), "true"); }

  // A JSON document; a decimal number is one too.
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    if (!Has(key)) return std::nullopt;
    std::optional<T> value = TryFromJsonText<T>(values.at(key));
    if (!value) Log::Warning("The account's {} cannot be read", key);
    return value;
  }

  // An absent key leaves the field as it is.
  template <class T>
  void Read(const std::string& key, T& field) const {
    if (std::optional<T> value = Get<T>(key)) field = std::move(*value);
  }

  // A list of players that is longer than the back end keeps cannot be read either.
  std::optional<std::vector<std::string>> Players(const std::string& key) const {
    auto players = Get<std::vector<std::string>>(key);
    if (!players || std::ssize(*players) <= kMaxWaitingPlayers) return players;
    Log::Warning("The account's {} lists {} players", key, players->size());
    return std::nullopt;
  }
  void ReadPlayers(const std::string& key, std::vector<std::string>& field) const {
    if (auto players = Players(key)) field = std::move(*players);
  }

 private:
  const TextMap& values;
};

}  // namespace sb
