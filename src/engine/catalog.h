// What the catalogs of pictures, sounds, text styles and effects have in common.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace sb {

// The data folder of the installed art package.
const std::filesystem::path& ArtPackageFolder();

// Calls `read` for each member of each file in content/art/<folder>/. A faulty entry, and one whose
// name is taken, is logged and passed over.
void ReadCatalogEntries(std::string_view folder,
                        const std::function<void(const JsonCursor& entry)>& read);

template <class Entry>
using Catalog = std::map<std::string, Entry, std::less<>>;

template <class Entry>
Catalog<Entry> ReadCatalog(std::string_view folder) {
  Catalog<Entry> catalog;
  ReadCatalogEntries(folder, [&](const auto& json) {
    Entry entry{};
    ReadJson(json, entry);
    catalog.emplace(json.Key(), std::move(entry));
  });
  return catalog;
}

template <class Id, class Entry>
std::vector<Id> IdsIn(const Catalog<Entry>& catalog) {
  std::vector<Id> ids;
  for (const auto& [name, entry] : catalog) ids.emplace_back(name);
  return ids;
}

}  // namespace sb
