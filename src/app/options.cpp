/*
 * Turns the command line into Options and derives the save folder from them. ParseOptions lets the
 * CLI library fill plain strings and flags first, then converts the folder, the certificate path
 * and the window size once parsing has succeeded. A command line that cannot be parsed and a bad
 * size both leave as std::runtime_error.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "app/tool_run.h"
#include "base/version.h"
#include "device/device.h"

namespace sb {
namespace {

constexpr int kLargestSide = 8192;

// Two servers never share a name, and no name leads out of its parent folder.
std::string FolderNameOf(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  // Percent signs are escaped too, so an escape cannot be confused with plain text: "a:1" becomes
  // "a%3A1", while "a%3A1" becomes "a%253A1". A dot is kept only after another character, which
  // turns ".." into "%2E.", no longer the parent folder.
  std::string name;
  for (unsigned char c : url) {
    const bool isPlain = std::isalnum(c) || c == '-' || (c == '.' && !name.empty());
    name += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return name;
}

// Yields 0 for "12a", as parsing stops before the end, and for a number too large for int, as
// from_chars then leaves the variable alone.
int NumberOrZero(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

std::filesystem::path Options::SaveFolder() const {
  return serverUrl.empty() ? dataFolder : dataFolder / "servers" / FolderNameOf(serverUrl);
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  std::string dataFolder, caFile, size = "1280x720";
  bool fullscreen = false;

  CLI::App app("Six Banners, a collectible card battle game.", "sixbanners");
  app.set_version_flag("--version", fmt::format("Six Banners {}", ProgramVersion()));
  app.add_option("--data-dir", dataFolder, "Saves and log (default: ~/.local/share/sixbanners)")
      ->type_name("FOLDER");
  app.add_option("--size", size, "Size of the window (default: 1280x720)")->type_name("WxH");
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.add_flag("--touch", options.touch, "Use the gestures and the layout of a touch screen");
  app.add_flag("--developer", options.developer, "Switch the developer tools on");
  app.add_option("--tool", options.tool, "Write a developer's export to the desktop and end")
      ->check(CLI::IsMember(ToolNames()));
  CLI::Option* server =
      app.add_option("--server", options.serverUrl, "Play on a shared server")->type_name("URL");
  app.add_option("--ca-file", caFile, "Trust this certificate for the shared server")
      ->type_name("FILE")
      ->needs(server);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    // Success derives from ParseError, so this handler must stand first, or asking for help would
    // be reported as an error.
    app.exit(helpOrVersion);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (--help lists the options)", error.what()));
  }

  options.dataFolder = dataFolder.empty() ? Device::DefaultDataFolder().native() : dataFolder;
  options.caFile = caFile;
  options.window = ParseWindowSize(size);
  // Set after ParseWindowSize, whose fresh result would overwrite it.
  options.window.fullscreen = fullscreen;
  return options;
}

WindowOptions ParseWindowSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const int width = NumberOrZero(text.substr(0, cross));
    const int height = NumberOrZero(text.substr(cross + 1));
    // Text that is no number arrives as 0, below any least size above 0.
    if (width >= WindowOptions::kLeastWidth && height >= WindowOptions::kLeastHeight &&
        width <= kLargestSide && height <= kLargestSide) {
      return {.width = width, .height = height};
    }
  }
  throw std::runtime_error(fmt::format("\"{0}\" is not a window size from {1}x{2} to {3}x{3}", text,
                                       WindowOptions::kLeastWidth, WindowOptions::kLeastHeight,
                                       kLargestSide));
}

}  // namespace sb
