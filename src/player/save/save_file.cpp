/*
 * Does the file work behind SaveFile's Read and Write: loading bytes, replacing them, setting bad
 * files aside and deleting. File errors end as log lines or return values, apart from the
 * exception that Bytes throws for Read to catch.
 */
#include "player/save/save_file.h"

#include "base/files.h"
#include "base/log.h"
#include "device/device.h"

namespace sb {

namespace fs = std::filesystem;

void SaveFile::Delete() const {
  std::error_code error;
  fs::remove(file, error);
  if (error) Log::Error("Cannot delete {}: {}", file.native(), error.message());
}

bool SaveFile::IsMissing() const {
  std::error_code error;
  return !fs::exists(file, error);
}

// Throws FormatError so that Read handles a file it cannot load just like one it cannot parse.
std::string SaveFile::Bytes() const {
  std::optional<std::string> bytes = ReadFile(file, nrbf::kMaxBytes);
  if (!bytes) throw nrbf::FormatError("it is too large or cannot be opened");
  return std::move(*bytes);
}

void SaveFile::GiveUp(std::string_view reason, IfUnreadable ifUnreadable) const {
  Log::Error("Cannot read {}: {}", file.native(), reason);
  if (ifUnreadable == IfUnreadable::Keep) return;

  std::error_code error;
  fs::path aside;
  int attempt = 0;
  // Tries .unreadable1, then .unreadable2 and so on, so that files set aside earlier are not
  // overwritten.
  do {
    aside = fmt::format("{}.unreadable{}", file.native(), ++attempt);
  } while (fs::exists(aside, error));
  fs::rename(file, aside, error);
  if (error) Log::Error("Cannot set {} aside: {}", file.native(), error.message());
}

// Unchanged bytes count as success without a write. The read is capped at the new size, since a
// longer file differs anyway.
bool SaveFile::Replace(const std::string& bytes) const {
  // A battle saves after every card, and waiting for the disk is what costs.
  if (ReadFile(file, bytes.size()) == bytes) return true;
  const std::error_code error = WriteFileAtomically(file, bytes);
  if (error) Log::Error("Cannot write {}: {}", file.native(), error.message());
  return !error;
}

SaveFile ProfileFile(int dataVersion) {
  return SaveFile(Device::Current().DataFolder() / fmt::format("PlayerDecks{}.dat", dataVersion));
}

SaveFile FlagsFile(int dataVersion) {
  return SaveFile(Device::Current().DataFolder() /
                  fmt::format("PlayerAdditionalData{}.dat", dataVersion));
}

SaveFile ReferralFile() { return SaveFile(Device::Current().DataFolder() / "PlayerData.dat"); }

}  // namespace sb
