// A fresh folder that is removed, with all in it, when the object goes.
#pragma once

#include <filesystem>

namespace sb {

class TempFolder {
 public:
  // In memory, where there is such a place.
  TempFolder();
  explicit TempFolder(const std::filesystem::path& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace sb
