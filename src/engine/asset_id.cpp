/*
 * Keeps one copy of each asset name in a set whose elements never move, so the address of that
 * copy can stand for the name.
 */
#include "engine/asset_id.h"

#include <set>

#include "base/json.h"

namespace sb {

const std::string* InternAssetName(std::string_view name) {
  if (name.empty()) return nullptr;
  // Never destroyed: ids live in statics too.
  static auto& names = *new std::set<std::string, std::less<>>;
  const auto known = names.find(name);
  return known != names.end() ? &*known : &*names.emplace(name).first;
}

const std::string* ReadAssetName(const JsonCursor& json) { return InternAssetName(json.Text()); }

}  // namespace sb
