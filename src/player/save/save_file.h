// One save file: a record in MS-NRBF, replaced as a whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/nrbf/nrbf.h"

namespace sb {

class SaveFile {
 public:
  // A file that is set aside gets another name, so that no later save replaces it.
  enum class IfUnreadable { SetAside, Keep };

  explicit SaveFile(std::filesystem::path file) : file(std::move(file)) {}

  // Empty when the file is missing or unreadable.
  template <class T>
  std::optional<T> Read(IfUnreadable ifUnreadable) const {
    if (IsMissing()) return std::nullopt;
    try {
      return nrbf::Deserialize<T>(Bytes());
    } catch (const nrbf::FormatError& error) {
      GiveUp(error.what(), ifUnreadable);
      return std::nullopt;
    }
  }

  // A failure is logged and leaves the old file.
  template <class T>
  bool Write(const T& record) const {
    return Replace(nrbf::Serialize(record));
  }

  void Delete() const;

 private:
  bool IsMissing() const;
  std::string Bytes() const;
  void GiveUp(std::string_view reason, IfUnreadable ifUnreadable) const;
  bool Replace(const std::string& bytes) const;

  std::filesystem::path file;
};

// In the device's data folder.
SaveFile ProfileFile(int dataVersion);
SaveFile FlagsFile(int dataVersion);
SaveFile ReferralFile();

}  // namespace sb
