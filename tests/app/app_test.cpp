/*
 * Checks how the command line is read, how a data folder is locked, and how a running game lives
 * through minimising and restarting. The option tests go through one helper that supplies the
 * program's name, and the lock test works in a temporary folder. The last test runs a whole game
 * whose one component writes its life cycle into a string that the test owns, so the order of
 * calls can be compared as text.
 */
#include <gmock/gmock.h>

#include "app/folder_lock.h"
#include "app/options.h"
#include "base/files.h"
#include "device/device.h"
#include "engine/scene/game_time.h"
#include "support/game_rig.h"

namespace sb {
namespace {

// The arguments come by value, so putting the program's name in front changes a copy and not the
// caller's list.
Options Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "sixbanners");
  return ParseOptions(Count(arguments), arguments.data()).value();
}

TEST(OptionsTest, RefusesWhatItCannotUnderstand) {
  const std::vector<const char*> commandLines[] = {{"--sise"},
                                                   {"stray"},
                                                   {"--size"},
                                                   {"--size", "1280"},
                                                   {"--size", "0x0"},
                                                   {"--size", "800x600x2"},
                                                   {"--size", "99999999999x720"},
                                                   {"--ca-file", "ca.pem"}};
  // Among the bad sizes are a missing height, a zero, a third part and a width beyond 32 bits.
  for (const auto& arguments : commandLines) {
    EXPECT_THROW(Parse(arguments), std::runtime_error) << arguments.back();
  }
  EXPECT_EQ(Parse({"--size", "1024x768", "--fullscreen"}).window.height, 768);
}

TEST(OptionsTest, EachServerHasItsOwnSavesInsideTheDataFolder) {
  const auto folderFor = [](const char* url) {
    return Parse({"--data-dir", "/data", "--server", url}).SaveFolder().lexically_normal();
  };
  // A closing slash does not make another server, but port 1 and path /1 do, though replacing both
  // marks with one character would merge them.
  EXPECT_EQ(folderFor("https://a.example/"), folderFor("https://a.example"));
  EXPECT_NE(folderFor("https://a.example:1"), folderFor("https://a.example/1"));
  for (const char* url : {"..", "https://a/../../../x"}) {
    EXPECT_EQ(folderFor(url).parent_path(), "/data/servers") << url;
  }
}

TEST(FolderLockTest, AdmitsOneGameAtATimeToAWritableFolder) {
  const TempFolder folder;
  // The optional lets the test release the lock halfway, by destroying it.
  std::optional<FolderLock> first(folder.Path() / "new");
  EXPECT_THROW(FolderLock(folder.Path() / "new"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(FolderLock(folder.Path() / "new"));

  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "file", "x"));
  EXPECT_THROW(FolderLock(folder.Path() / "file" / "below"), std::runtime_error);
}

// The string must outlive the component, because a restart destroys one Diary and builds another
// that writes on in the same string.
struct Diary : Component {
  explicit Diary(std::string& entries) : entries(entries) {}
  void OnStarted() override { entries += "start "; }
  void OnPaused() override { entries += "pause "; }
  void OnResumed() override { entries += "resume "; }
  void OnQuit() override { entries += "quit "; }

  std::string& entries;
};

TEST(GameTest, RunsOnTheVirtualClockAndRestartsOnItsDataFolder) {
  std::string entries;
  const auto build = [&](Node* root) { root->Add<Diary>(entries); };
  GameRig game({.scene = "Diary", .extraScenes = {{"Diary", build}}});
  const std::string deviceId = Device::Current().Id();
  const DateTime start = Clock::UtcNow();

  game.Run(10);
  game.Minimise(std::chrono::minutes(5));
  EXPECT_NEAR(Time::Now(), 10, 0.1);
  // Ten seconds of play and 300 minimised make 310 on the clock, while game time stays at 10.
  EXPECT_NEAR(TotalSeconds(Clock::UtcNow() - start), 310, 0.1);

  game.Restart();
  EXPECT_EQ(entries, "start pause resume quit start ");
  EXPECT_EQ(Device::Current().Id(), deviceId);
}

}  // namespace
}  // namespace sb
