// The program's log. It is silent until a file or the terminal is chosen for it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include "base/enums.h"

namespace sb {

// An Error is bad input that the game has dealt with. A Fault is a mistake in the program: the
// game goes on, but a test fails.
enum class LogLevel { Info, Warning, Error, Fault };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fault, format, fmt::make_format_args(args...));
  }

  // The file is bounded: when it is full it replaces its one predecessor. Throws when it cannot
  // be opened.
  static void ToFile(const std::filesystem::path& file);
  static void ToTerminal();

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Hears every line of at least the given level for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view line)>;

  LogListener(LogLevel lowest, Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  LogLevel lowest;
  Callback callback;
};

// Runs a hook or a callback. An exception that escapes it is logged as a fault and goes no further.
template <class Action>
void RunProtected(std::string_view what, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Fault("Exception in {}: {}", what, error.what());
  }
}

}  // namespace sb
