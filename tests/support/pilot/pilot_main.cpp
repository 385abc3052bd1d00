/*
 * Runs the pilot as a program, with the script from a file, from the argument after -e or from the
 * standard input. The exit status reports failure if a command threw or if the game logged a
 * fault, even when the script ran to its end.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/log.h"
#include "support/pilot/pilot.h"

namespace sb {
namespace {

void PrintHelp() {
  fmt::print(
      "Usage: sixbanners-pilot [SCRIPT | -e COMMANDS]\n\n"
      "Plays the game without a window, from a file or else from the standard input. A line or a\n"
      "semicolon ends a command. A TARGET is a Node/Path, a \"Visible text\" or a point X,Y.\n"
      "SIXBANNERS_LOG=1 shows the whole log.\n\n");
  for (const auto& [name, command] : PilotCommand::Table()) {
    fmt::print("  {:<32}{}\n", name + ' ' + command->usage, command->summary);
  }
}

void Play(const std::vector<std::string>& arguments) {
  Pilot pilot;
  if (arguments.empty()) return pilot.Play(std::cin);
  if (arguments.size() == 2 && arguments[0] == "-e") {
    std::istringstream script(arguments[1]);
    return pilot.Play(script);
  }
  if (arguments.size() > 1) throw RigError("Too many arguments (see --help)");
  std::ifstream script(arguments[0]);
  if (!script) throw RigError("Cannot read " + arguments[0]);
  pilot.Play(script);
}

int Main(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments[0] == "--help") {
    PrintHelp();
    return EXIT_SUCCESS;
  }
  // Only the variable's presence counts, whatever its value.
  const bool showsWholeLog = std::getenv("SIXBANNERS_LOG");
  if (showsWholeLog) Log::ToTerminal();
  bool failed = false;
  // Outlives the Pilot, which is local to Play, so a fault logged while the game shuts down counts
  // too. Warnings are printed here only if the whole log is not already going to the terminal.
  const LogListener listener(LogLevel::Warning, [&](LogLevel level, std::string_view line) {
    failed |= level == LogLevel::Fault;
    if (!showsWholeLog)
      fmt::print(stderr, "{}: {}\n", level == LogLevel::Fault ? "FAULT" : "log", line);
  });
  try {
    Play(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixbanners-pilot: {}\n", error.what());
    failed = true;
  }
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) { return sb::Main({argv + 1, argv + argc}); }
