/*
 * Ties one data folder to its services: the constructor settles the folder's id, then hands out
 * paths inside the folder and references to the shared desktop. Devices nest like a stack through
 * `current` and `previous`, and Update drives the parts that need a turn once a frame.
 */
#include "device/device.h"

#include <cstdlib>
#include <stdexcept>

#include "base/files.h"
#include "device/secrets.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;

Device* current = nullptr;

std::string LoadOrMakeId(const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path file = folder / "device-id";
  // An empty file counts as missing and gets a new id.
  if (fs::exists(file) && !fs::is_empty(file)) {
    // A new id in its place would cut the player off from their guest account.
    const std::optional<std::string> stored = ReadFile(file);
    if (!stored) throw std::runtime_error("cannot read " + file.native());
    // Without a newline, find gives npos and substr keeps the whole text.
    return stored->substr(0, stored->find('\n'));
  }
  const std::string id = RandomHex(kIdBytes);
  if (const std::error_code error = WriteFileAtomically(file, id + '\n')) {
    throw std::system_error(error, "cannot write " + file.native());
  }
  return id;
}

}  // namespace

// Members are initialised in the order of the class, so the folder exists before the services get
// their paths, and `desktop` before those that refer to it.
Device::Device(DeviceOptions deviceOptions)
    : options(std::move(deviceOptions)),
      id(LoadOrMakeId(options.dataFolder)),
      previous(current),
      desktop(options.dataFolder, options.useDesktopSession),
      credentials(options.dataFolder, options.useDesktopSession),
      analytics(options.dataFolder / "analytics.jsonl"),
      gameService(options.dataFolder / "game-service.json", desktop),
      notifications(options.dataFolder / "notifications.json", desktop),
      shareSheet(options.dataFolder / "shared", desktop, options.copyToClipboard) {
  current = this;
}

// Devices must end in the reverse order of their making.
Device::~Device() { current = previous; }

Device& Device::Current() {
  if (!current) throw std::logic_error("no Device has been set up");
  return *current;
}

fs::path Device::DefaultDataFolder() {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / "sixbanners";
}

void Device::Update() {
  notifications.FireDue();
  desktop.ReapPrograms();
}

void Device::KeepAwake() const {
  if (options.keepAwake) options.keepAwake();
}

}  // namespace sb
