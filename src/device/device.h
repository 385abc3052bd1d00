// The machine that the game runs on: its data folder, its identity, and the desktop stand-ins for
// the services of a phone. The program or a test makes one, and it is Current() while it lives.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "device/advert_service.h"
#include "device/analytics_sinks.h"
#include "device/credential_store.h"
#include "device/desktop.h"
#include "device/game_service.h"
#include "device/local_notifications.h"
#include "device/push_service.h"
#include "device/share_sheet.h"

namespace sb {

struct DeviceOptions {
  std::filesystem::path dataFolder;
  bool touch = false;      // Counts as a mobile platform instead of a desktop one.
  bool developer = false;  // Counts as the development environment.
  // Only the program itself sets this. Without it nothing reaches beyond the data folder: no
  // secret service, no browser, no notice on the screen.
  bool useDesktopSession = false;
  // What takes a window to do. Either may be empty.
  std::function<void()> keepAwake;
  std::function<void(const std::string&)> copyToClipboard;
};

class Device {
 public:
  // Makes the data folder when it is missing; throws when it cannot be made or written.
  explicit Device(DeviceOptions options);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Throws when there is none.
  static Device& Current();
  // In the user's XDG data folder.
  static std::filesystem::path DefaultDataFolder();

  // Once a frame.
  void Update();

  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  // Random, and made once for each data folder. It opens the guest account, so it is a secret.
  const std::string& Id() const { return id; }
  bool IsMobilePlatform() const { return options.touch; }
  bool IsDesktopPlatform() const { return !options.touch; }
  bool IsDeveloper() const { return options.developer; }
  // For the rest of the run.
  void KeepAwake() const;

 private:
  DeviceOptions options;
  std::string id;
  Device* previous;

 public:
  Desktop desktop;
  CredentialStore credentials;
  AnalyticsSinks analytics;
  GameService gameService;
  PushService push;
  LocalNotifications notifications;
  AdvertService adverts;
  ShareSheet shareSheet;
};

}  // namespace sb
