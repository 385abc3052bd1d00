#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace sb {

TempFolder::TempFolder() {
  // The game syncs its saves to disk; in memory that costs a test nothing.
  const std::filesystem::path memory = "/dev/shm";
  const auto parent = is_directory(memory) ? memory : std::filesystem::temp_directory_path();
  std::string pattern = parent / "sixbanners-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace sb
