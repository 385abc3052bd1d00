#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "app/application.h"
#include "base/log.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error to handle, not the end.
  try {
    if (const auto options = sb::ParseOptions(argc, argv)) sb::Application(*options).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    sb::Log::Error("The game cannot run: {}", error.what());
    fmt::print(stderr, "sixbanners: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
