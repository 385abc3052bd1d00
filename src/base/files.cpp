/*
 * Reads whole files and replaces them through a temporary one. A write goes to the temporary, is
 * synced, takes the old name by a rename, and then the folder is synced; a failure up to the
 * rename removes the temporary and leaves the old file. The content folder is searched for once
 * and kept.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace sb {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view bytes) {
  // write may take only part of the bytes, or be interrupted with EINTR; either way the loop goes
  // on with what is left.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

// Makes a rename durable. Should it fail, the folder still names one whole file or the other.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

fs::path FindContentFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // From /opt/game/bin/app it tries /opt/game/bin/content, then /opt/game/content, and so on up to
  // /content. An unreadable link gives an empty path, which skips the loop.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "content", error)) return folder / "content";
  }
  return "content";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // An empty file gives an empty text, not nullopt.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // In the same folder, since a rename cannot cross file systems.
  const fs::path temporary = fs::path(file).concat(".tmp");
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return LastError();

  std::error_code error = WriteAndSync(descriptor, bytes);
  if (close(descriptor) != 0 && !error) error = LastError();
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(file.parent_path());
  return {};
}

const fs::path& ContentFolder() {
  static const fs::path folder = FindContentFolder();
  return folder;
}

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace sb
