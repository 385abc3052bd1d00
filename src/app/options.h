// What the command line can say.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/window/window.h"

namespace sb {

struct Options {
  std::filesystem::path dataFolder;
  WindowOptions window;
  bool touch = false;
  bool developer = false;
  std::string serverUrl;  // Empty for the server inside this process.
  std::filesystem::path caFile;
  std::string tool;  // An exporter to run in place of the game.

  // The data folder, or its subfolder for the shared server: an account's saves belong to one.
  std::filesystem::path SaveFolder() const;
};

// Empty when the command line asked only for the help or the version, which has been printed.
// Throws std::runtime_error for one that cannot be understood.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

// "1280x720". Throws std::runtime_error for anything else, or for a size that no window can have.
WindowOptions ParseWindowSize(std::string_view text);

}  // namespace sb
