// Keeps a second game out of a data folder, where each would overwrite the other's saves. The lock
// ends with the process, however that ends.
#pragma once

#include <filesystem>

namespace sb {

class FolderLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error when it is unwritable or taken.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace sb
