/*
 * Holds the scheduled notices in memory and rewrites the state file after a change. FireDue is
 * polled and makes two passes: it shows what is due and moves repeating entries ahead, then erases
 * what is still due.
 */
#include "device/local_notifications.h"

#include "device/desktop.h"
#include "device/state_file.h"

namespace sb {
namespace {

// Empty for None, so that such a notice fires once. A chrono month is an average of 30.436875 days
// and a year 365.2425, not a step on the calendar.
std::optional<TimeSpan> Period(NotificationRepeat repeat) {
  using namespace std::chrono;
  switch (repeat) {
    case NotificationRepeat::Minute: return minutes(1);
    case NotificationRepeat::Hour: return hours(1);
    case NotificationRepeat::Day: return days(1);
    case NotificationRepeat::Week: return weeks(1);
    case NotificationRepeat::Month: return months(1);
    case NotificationRepeat::Year: return years(1);
    default: return std::nullopt;
  }
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, Desktop& desktop)
    : file(std::move(file)),
      desktop(desktop),
      scheduled(LoadStateFile<std::vector<LocalNotification>>(this->file)) {}

void LocalNotifications::Schedule(LocalNotification notification) {
  scheduled.push_back(std::move(notification));
  SaveStateFile(file, scheduled);
}

void LocalNotifications::CancelAll() {
  scheduled.clear();
  SaveStateFile(file, scheduled);
}

void LocalNotifications::FireDue() {
  if (scheduled.empty()) return;
  const DateTime now = Clock::LocalNow();
  const auto isDue = [now](const LocalNotification& entry) { return entry.fireDate <= now; };
  if (std::ranges::none_of(scheduled, isDue)) return;

  for (LocalNotification& entry : scheduled) {
    if (!isDue(entry)) continue;
    desktop.Notify({entry.contentTitle, entry.alertBody});
    // Counts from now, not from the old date, so a daily notice that missed three days shows once.
    if (const auto period = Period(entry.repeatInterval)) entry.fireDate = now + *period;
  }
  // Repeating entries now lie after `now`, so only the others still match.
  std::erase_if(scheduled, isDue);
  SaveStateFile(file, scheduled);
}

}  // namespace sb
