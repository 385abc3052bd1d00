// The engine's analytics, the device's analytics service and the attribution service. Here all
// three write lines of JSON to one bounded local file, and nothing leaves the machine.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/json_fwd.h"

namespace sb {

class AnalyticsSinks {
 public:
  using TextParameters = std::vector<std::pair<std::string, std::string>>;

  // A full file replaces its one predecessor.
  static constexpr std::size_t kMaxFileBytes = 256 << 10;

  explicit AnalyticsSinks(std::filesystem::path file) : file(std::move(file)) {}

  void LogEngineEvent(std::string_view name, const Json& parameters);
  void LogAttribution(std::string_view token);

  // The device's service. It drops events until collection is switched on.
  void LogDeviceEvent(std::string_view name, const TextParameters& parameters);
  bool collectionEnabled = false;
  std::string userId;
  TimeSpan sessionTimeout{};  // An event after a longer silence starts a new session.

  const std::filesystem::path& File() const { return file; }

 private:
  void Append(std::string_view sink, const Json& event);

  std::filesystem::path file;
  DateTime sessionStart;
  DateTime lastDeviceEvent;
};

}  // namespace sb
