/*
 * Turns each analytics event into one line of JSON with a time and the name of its sink. The three
 * Log methods differ in the fields they add, and all of them end in Append, which writes the file
 * and keeps its size bounded.
 */
#include "device/analytics_sinks.h"

#include <fstream>

#include "base/json.h"
#include "base/log.h"

namespace sb {

namespace fs = std::filesystem;

void AnalyticsSinks::LogEngineEvent(std::string_view name, const Json& parameters) {
  Append("engine", {{"event", name}, {"parameters", parameters}});
}

void AnalyticsSinks::LogAttribution(std::string_view token) {
  Append("attribution", {{"event", token}});
}

void AnalyticsSinks::LogDeviceEvent(std::string_view name, const TextParameters& parameters) {
  if (!collectionEnabled) return;
  const DateTime now = Clock::UtcNow();
  // Measured from the previous event, so a steady stream stays one session however long it lasts.
  if (now - lastDeviceEvent > sessionTimeout) sessionStart = now;
  lastDeviceEvent = now;

  Json texts = Json::object();
  for (const auto& [key, text] : parameters) texts[key] = text;
  Append("device", {{"event", name},
                    {"parameters", texts},
                    {"user", userId},
                    {"session", sessionStart.UnixMs()}});
}

void AnalyticsSinks::Append(std::string_view sink, const Json& event) {
  Json record = {{"time", Clock::UtcNow().UnixMs()}, {"sink", sink}};
  // Replaces equal keys, so an event must not have a "time" or "sink" of its own.
  record.update(event);
  const std::string line = JsonText(record) + '\n';

  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // A missing file sets the error and skips this.
  if (!error && size + line.size() > kMaxFileBytes)
    fs::rename(file, fs::path(file).concat(".1"), error);

  std::ofstream stream(file, std::ios::app);
  // Comes after the stream, which creates the file if need be.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
  if (!(stream << line << std::flush)) Log::Warning("An analytics event could not be written");
}

}  // namespace sb
