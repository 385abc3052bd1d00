#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace sb {

// The game syncs its saves to disk; in memory that costs a test nothing.
TempFolder::TempFolder()
    : TempFolder(std::filesystem::is_directory("/dev/shm")
                     ? "/dev/shm"
                     : std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& parent) {
  std::string pattern = parent / "sixbanners-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace sb
