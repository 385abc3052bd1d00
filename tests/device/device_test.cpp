/*
 * Builds a Device on a temporary folder, changes something through one of its parts, then rebuilds
 * it on the same folder to see what the files carried over. Credentials, notifications and the
 * game service are checked across such a restart, the desktop through what it records and reports.
 * Timed steps move a virtual clock and then call Update, which is what lets a due notification
 * out.
 */
#include "device/device.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "base/json.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DeviceTest : public testing::Test {
 protected:
  // The old device is gone before the new one opens the folder, so the new one starts from what
  // the old one left there.
  void Restart() {
    device.reset();
    device.emplace(DeviceOptions{folder.Path()});
  }

  // Members are built in this order and destroyed in reverse, so the clock and the folder are
  // there before the device and outlive it.
  VirtualClock clock;
  TempFolder folder;
  std::optional<Device> device{DeviceOptions{folder.Path()}};
};

TEST_F(DeviceTest, TheIdBelongsToTheDataFolder) {
  const std::string id = device->Id();
  Restart();
  EXPECT_EQ(Device::Current().Id(), id);
  // This second device lives for one statement beside the fixture's; the check below shows that
  // Current still means the fixture's.
  EXPECT_NE(Device({folder.Path() / "other"}).Id(), id);
  EXPECT_EQ(&Device::Current(), &*device);
}

TEST_F(DeviceTest, ThePasswordIsSealedInFilesOfItsOwnerOnly) {
  ASSERT_TRUE(device->credentials.SetPassword("correct horse"));
  for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
    EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("horse")));
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  Restart();
  EXPECT_EQ(device->credentials.Password(), "correct horse");

  ASSERT_TRUE(device->credentials.Clear());
  Restart();
  EXPECT_EQ(device->credentials.Password(), "");
}

TEST_F(DeviceTest, APasswordThatCannotBeReadTodayIsNotThrownAway) {
  ASSERT_TRUE(device->credentials.SetPassword("secret"));
  // Without its key file the sealed password reads as empty, and storing an empty one in that
  // state must leave the sealed one alone.
  fs::rename(folder.Path() / "credential.key", folder.Path() / "away");
  Restart();
  EXPECT_EQ(device->credentials.Password(), "");
  device->credentials.SetPassword("");

  fs::rename(folder.Path() / "away", folder.Path() / "credential.key");
  Restart();
  EXPECT_EQ(device->credentials.Password(), "secret");
}

TEST_F(DeviceTest, OpensWebAddressesOnly) {
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://", "http:///x",
                          "https://a.example/ b", "https://a.example/\n", "javascript:https://a"}) {
    EXPECT_FALSE(device->desktop.OpenUrl(url)) << url;
  }
  EXPECT_EQ(device->desktop.lastOpenedUrl, "");
  EXPECT_TRUE(device->desktop.OpenUrl("https://a.example/news?id=1&x=$y"));
}

TEST_F(DeviceTest, TheAnalyticsFileIsBounded) {
  for (int i = 0; i < 100; ++i) device->analytics.LogEngineEvent("big", std::string(10'000, 'x'));
  std::uintmax_t total = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder.Path()))
    total += file.file_size();
  // The payloads alone come to 100 * 10,000 = 1,000,000 bytes; the lower bound catches a log that
  // stays small by dropping nearly everything.
  EXPECT_THAT(total, testing::AllOf(testing::Gt(AnalyticsSinks::kMaxFileBytes / 2),
                                    testing::Le(AnalyticsSinks::kMaxFileBytes * 2)));
}

TEST_F(DeviceTest, ANotificationOutlivesTheRunAndFiresOnce) {
  device->notifications.Schedule({.alertBody = "Gems!", .fireDate = Clock::LocalNow() + 1h});
  Restart();
  clock.Advance(59min);
  device->Update();
  EXPECT_FALSE(device->desktop.lastNotice);

  // 59 + 1 minutes reach the fire date exactly, which is already enough.
  clock.Advance(1min);
  device->Update();
  EXPECT_EQ(device->desktop.lastNotice.value().body, "Gems!");
  Restart();
  EXPECT_TRUE(device->notifications.Scheduled().empty());
}

// In a session whose notice program is missing, fails or works.
TEST_F(DeviceTest, ANoticeThatTheDesktopCannotShowIsReported) {
  const fs::path programs = folder.Path() / "programs";
  fs::create_directories(programs);
  setenv("PATH", programs.c_str(), 1);
  Desktop desktop(folder.Path(), true);
  int unseen = 0;
  const auto notify = [&] {
    desktop.Notify({"Shared", "the picture"}, [&] { ++unseen; });
    // A notice's program ends in its own time: wait up to 10,000 tries of 1 ms, about ten seconds,
    // until none is left to reap.
    for (int i = 0; i < 10'000 && desktop.ReapPrograms() > 0; ++i) std::this_thread::sleep_for(1ms);
  };
  notify();
  EXPECT_EQ(unseen, 1);

  // The count runs on from 1: exit status 0 adds nothing, status 1 makes it 2.
  for (const auto& [status, expected] : {std::pair{"0", 1}, {"1", 2}}) {
    const fs::path program = programs / "notify-send";
    ASSERT_FALSE(WriteFileAtomically(program, fmt::format("#!/bin/sh\nexit {}\n", status)));
    fs::permissions(program, fs::perms::owner_all);
    notify();
    EXPECT_EQ(unseen, expected) << status;
  }
}

TEST_F(DeviceTest, TheGameServiceRemembersItsPlayer) {
  EXPECT_FALSE(device->gameService.Authenticate());
  EXPECT_FALSE(device->gameService.IncrementAchievement("wins", 1));
  device->gameService.Activate();
  ASSERT_TRUE(device->gameService.Authenticate());
  device->gameService.IncrementAchievement("wins", 2);
  const std::string player = device->gameService.UserId();

  Restart();
  device->gameService.Activate();
  device->gameService.Authenticate();
  EXPECT_EQ(device->gameService.UserId(), player);
  // The step refused before activation is not counted, or this would be 3.
  EXPECT_EQ(device->gameService.Achievements().at("wins").steps, 2);
}

}  // namespace
}  // namespace sb
