/*
 * Passes a custom event to three sinks in turn: the engine's analytics, the device's analytics and
 * the back end. The player's id is added before the first of them, so all three get the same
 * parameters. The device and back-end steps each check whether their sink is available and drop
 * the event with a warning, without stopping the other.
 */
#include "player/services/game_analytics.h"

#include "base/json.h"
#include "base/log.h"
#include "device/device.h"
#include "net/connection.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Narrowing to float keeps the text short: 0.1f widened to a double would otherwise print as
  // 0.10000000149011612.
  if (value.is_number_float()) return fmt::format("{}", value.get<float>());
  return JsonText(value);
}

}  // namespace

void GameAnalytics::SetupDeviceAnalytics(Text userId) {
  if (!playerData.deviceServicesAvailable) return Log::Warning("No device analytics to set up");
  Device::Current().analytics.userId = userId;
}

void GameAnalytics::LogCustomEvent(Text name, Json parameters, EventRecorded onRecorded) {
  // Indexing turns a null value into an object, which the loop over the members in
  // LogDeviceAnalyticsEvent relies on.
  parameters["player_id"] = playerData.backendPlayerId;
  Device::Current().analytics.LogEngineEvent(name, parameters);
  LogDeviceAnalyticsEvent(name, parameters);
  LogBackendEvent(name, parameters, std::move(onRecorded));
}

void GameAnalytics::LogDeviceAnalyticsEvent(Text name, const Json& parameters) {
  if (!playerData.deviceServicesAvailable) return Log::Warning("No device analytics for {}", name);
  AnalyticsSinks::TextParameters texts;
  for (const auto& [key, value] : parameters.get_ref<const Json::object_t&>()) {
    if (!value.is_null()) texts.emplace_back(key, TextForm(value));
  }
  Device::Current().analytics.LogDeviceEvent(name, texts);
}

void GameAnalytics::LogBackendEvent(Text name, const Json& parameters, EventRecorded onRecorded) {
  // Signed out, the event is dropped and onRecorded is not called, so nothing may wait for it.
  if (!playerData.IsLoggedIn()) return Log::Warning("Not signed in, so {} is not recorded", name);
  if (onRecorded) onRecorded = Guarded(&playerData, std::move(onRecorded));
  Connection::Backend().Send(request::WritePlayerEvent{std::string(name), parameters},
                             std::move(onRecorded));
}

// The labels differ from the enum's names: Undead is reported as "Necromancer".
std::string GameAnalytics::GetStringFromArmy(CardArmy army) {
  switch (army) {
    case CardArmy::Elves: return "Elf";
    case CardArmy::Orcs: return "Orc";
    case CardArmy::Vampires: return "Vampire";
    case CardArmy::Undead: return "Necromancer";
    case CardArmy::Knight: return "Knight";
    case CardArmy::Watcher: return "Watcher";
    case CardArmy::Neutral: break;
  }
  Log::Error("The army {} has no analytics label", army);
  return "Undefined";
}

}  // namespace sb
