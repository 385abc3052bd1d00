// Keeps the chosen language in a file between runs.
#pragma once

#include <filesystem>

namespace sb {

class KeptLanguage {
 public:
  // Makes the file's language the current one, if it names one.
  explicit KeptLanguage(std::filesystem::path file);

  void SaveIfChanged();

 private:
  std::filesystem::path file;
  int savedRevision;
};

}  // namespace sb
