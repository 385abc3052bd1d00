// What the tools that write files have in common: a dated folder on the desktop, one job at a time,
// and the reason when a file could not be written.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class Exporter : public Component {
 public:
  std::filesystem::path screenshotsPath;  // The output folder.
  bool workingFlag = false;
  std::string failure;  // The first one; empty while all is well.

 protected:
  // "<date> <title>" on the desktop.
  bool CreateFolder(std::string_view title);
  void StartJob(Routine job);
  void FailToWrite(const std::filesystem::path& path, std::string_view reason);

  std::string timeNow;  // The date in the folder's name.

 private:
  Routine RunJob(Routine job);
};

}  // namespace sb
