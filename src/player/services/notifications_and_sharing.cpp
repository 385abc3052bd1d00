/*
 * Builds the reminder notification and hands texts, pictures and links to the device's share
 * sheet. Both kinds of sharing are reported to analytics before the sheet opens, so a share that
 * the player then abandons is counted too.
 */
#include "device/device.h"
#include "engine/draw/screen.h"
#include "engine/localization.h"
#include "menu/kit/popups.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {

void PlayerDataManager::RegisterNotifications() {
  Device::Current().notifications.RegisterTypes(LocalNotifications::kBadge |
                                                LocalNotifications::kAlert);
}

// The delay counts from the moment of the call on the local clock, so 3600 means an hour from now.
// The notification is only built here; the caller has to schedule it.
LocalNotification PlayerDataManager::CreateNotification(std::int64_t seconds,
                                                        NotificationRepeat repeatInterval) const {
  const std::string& text = Translate("MainMenu/Notification/MinesDesc");
  return {.alertBody = text,
          .fireDate = Clock::LocalNow() + std::chrono::seconds(seconds),
          .repeatInterval = repeatInterval,
          .userInfo = {{"data", "add what is required"}},
          .alertAction = text,
          .contentTitle = Translate("MainMenu/Notification/MinesTitle"),
          .tickerText = "Goblin miner is back!",
          .largeIcon = "icon512x512.png"};
}

void PlayerDataManager::CancelLocalNotifications() { Device::Current().notifications.CancelAll(); }

void PlayerDataManager::ShareScreenPicture(std::string message, ShareLocation location) {
  gameAnalytics->SendShareScreen(location);
  ShareSheet& sheet = Device::Current().shareSheet;
  std::filesystem::path picture = sheet.NewPictureFile();
  // An empty path stands for "no picture" from here on: after a failed capture the text is still
  // shared, and no notice about a saved file is prepared.
  if (!Screen::Capture(picture)) picture.clear();
  std::function<void()> unseen;
  if (!picture.empty()) {
    // The callback keeps its own copy of the path, because picture is moved into the sheet's
    // content below.
    unseen = Guarded(this, [where = picture.native()] {
      kit::ShowNotice("Sharing/PictureSavedTitle",
                      FillPlaces(Translate("Sharing/PictureSaved"), {where}));
    });
  }
  sheet.Show({.text = std::move(message), .picture = std::move(picture)}, std::move(unseen));
}

void PlayerDataManager::ShareURL(std::string message, ShareLocation location) {
  gameAnalytics->SendShareScreen(location);
  Device::Current().shareSheet.Show({.text = std::move(message), .url = websiteUrl});
}

}  // namespace sb
