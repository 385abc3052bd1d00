// Notices scheduled for later. They outlive the run, but a desktop shows one only while the game is
// running: when it is due, or else at the next start.
#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/clock.h"

namespace sb {

class Desktop;

enum class NotificationRepeat {
  None = 0,
  Minute = 1,
  Hour = 2,
  Day = 3,
  Week = 4,
  Month = 5,
  Year = 6
};
BOOST_DESCRIBE_ENUM(NotificationRepeat, None, Minute, Hour, Day, Week, Month, Year)

struct LocalNotification {
  std::string alertBody;
  DateTime fireDate;  // Local time.
  NotificationRepeat repeatInterval = NotificationRepeat::None;
  std::map<std::string, std::string> userInfo;
  std::string alertAction;
  std::string contentTitle;
  std::string tickerText;
  std::string largeIcon;

  void Fields(auto&& visit) {
    visit("alertBody", alertBody);
    visit("fireDate", fireDate.ticks);
    visit("repeatInterval", repeatInterval);
    visit("userInfo", userInfo);
    visit("alertAction", alertAction);
    visit("contentTitle", contentTitle);
    visit("tickerText", tickerText);
    visit("largeIcon", largeIcon);
  }
};

class LocalNotifications {
 public:
  static constexpr int kBadge = 1;
  static constexpr int kSound = 2;
  static constexpr int kAlert = 4;

  LocalNotifications(std::filesystem::path file, Desktop& desktop);

  // A desktop asks for no permission, so this is only noted.
  void RegisterTypes(int mask) { registeredTypes = mask; }
  int RegisteredTypes() const { return registeredTypes; }

  void Schedule(LocalNotification notification);
  void CancelAll();
  const std::vector<LocalNotification>& Scheduled() const { return scheduled; }

  void FireDue();

 private:
  std::filesystem::path file;
  Desktop& desktop;
  std::vector<LocalNotification> scheduled;
  int registeredTypes = 0;
};

}  // namespace sb
