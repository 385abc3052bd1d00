/*
 * Reads the JSON files of one art folder and hands their members one by one to a callback. The two
 * nested guards confine a failure to its file or its entry.
 */
#include "engine/catalog.h"

#include <set>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace sb {

const std::filesystem::path& ArtPackageFolder() {
  static const std::filesystem::path folder = "/usr/share/games/wesnoth/1.16/data";
  return folder;
}

void ReadCatalogEntries(std::string_view folder,
                        const std::function<void(const JsonCursor& entry)>& read) {
  std::set<std::string> names;
  for (const std::filesystem::path& file : JsonFilesIn(ContentFolder() / "art" / folder)) {
    RunProtected("the art catalog", [&] {
      const Json json = ParseJsonFile(file);
      const JsonCursor root(json, JsonRules::Content, file.native());
      for (const JsonCursor& entry : root.Members()) {
        // The name is claimed before the entry is read, so a faulty first entry still shuts out a
        // later one.
        if (names.emplace(entry.Key()).second) {
          RunProtected("the art catalog", [&] { read(entry); });
        } else {
          Log::Error("{}: the name {} is taken", file.native(), entry.Key());
        }
      }
    });
  }
}

}  // namespace sb
