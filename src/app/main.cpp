/*
 * Parses the command line, then runs either the game or one export tool, and turns an exception
 * into a message and a failing exit code.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "app/application.h"
#include "app/tool_run.h"
#include "base/log.h"

namespace {

void Run(const sb::Options& options) {
  if (options.tool.empty()) return sb::Application(options).Run();
  const auto folder =
      sb::RunTool(options.tool, {.dataFolder = options.SaveFolder(), .useDesktopSession = true});
  fmt::print("Written to {}\n", folder.native());
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error to handle, not the end.
  try {
    // No options means that the help or the version was printed, which counts as success.
    if (const auto options = sb::ParseOptions(argc, argv)) Run(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    sb::Log::Error("The game cannot run: {}", error.what());
    fmt::print(stderr, "sixbanners: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
