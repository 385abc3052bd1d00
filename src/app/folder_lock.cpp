/*
 * Claims a data folder for one process by holding an exclusive flock on a file in it, from
 * construction to destruction.
 */
#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace sb {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::string unwritable = "cannot write to the data folder " + folder.native();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, unwritable);
  if (access(folder.c_str(), W_OK) == 0) {
    descriptor = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), unwritable);

  // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting. The destructor
  // does not run when a constructor throws, so the descriptor is closed here.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error("another game is already using the data folder " + folder.native());
  }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace sb
