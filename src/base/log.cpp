/*
 * Formats log lines and passes them to at most one spdlog sink and to the registered listeners.
 * Choosing a sink replaces the one before, so a file and the terminal are not written side by
 * side. Writing, choosing a sink and the coming and going of listeners take the same lock.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace sb {
namespace {

// 2 << 20 is 2,097,152 bytes; with the one older file that ToFile keeps, the log takes about twice
// that.
constexpr std::size_t kMaxFileBytes = 2 << 20;

struct Outputs {
  // Recursive, because Write holds it while callbacks run and a callback may log again on its own
  // thread. It also guards the sinks, whose _st kinds do no locking themselves.
  std::recursive_mutex mutex;
  std::unique_ptr<spdlog::logger> logger;
  std::vector<LogListener*> listeners;
};

// Never destroyed, so that destructors of other statics may still log.
Outputs& TheOutputs() {
  static auto* outputs = new Outputs;
  return *outputs;
}

void UseSink(spdlog::sink_ptr sink) {
  auto logger = std::make_unique<spdlog::logger>("", std::move(sink));
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  // Each line reaches the file at once, so that a crash or a kill loses none. The game writes few
  // lines, and what it writes is not worth a buffer.
  logger->flush_on(spdlog::level::trace);
  std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().logger = std::move(logger);
}

spdlog::level::level_enum SinkLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fault: break;
  }
  return spdlog::level::critical;
}

}  // namespace

void Log::ToFile(const std::filesystem::path& file) {
  UseSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
}

void Log::ToTerminal() { UseSink(std::make_shared<spdlog::sinks::stderr_sink_st>()); }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Outputs& outputs = TheOutputs();
  std::scoped_lock lock(outputs.mutex);
  // Relies on the order of LogLevel: a listener from Warning up hears Warning, Error and Fault but
  // not Info.
  const auto hears = [level](const LogListener* listener) { return level >= listener->lowest; };
  if (!outputs.logger && std::ranges::none_of(outputs.listeners, hears)) return;

  const std::string line = fmt::vformat(format, args);
  if (outputs.logger) outputs.logger->log(SinkLevel(level), spdlog::string_view_t(line));
  // A callback must not create or destroy a listener, which would change the vector under this
  // loop.
  for (LogListener* listener : outputs.listeners) {
    if (hears(listener)) listener->callback(level, line);
  }
}

LogListener::LogListener(LogLevel lowest, Callback callback)
    : lowest(lowest), callback(std::move(callback)) {
  std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().listeners.push_back(this);
}

LogListener::~LogListener() {
  std::scoped_lock lock(TheOutputs().mutex);
  std::erase(TheOutputs().listeners, this);
}

}  // namespace sb
