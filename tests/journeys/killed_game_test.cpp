// The real program in a window of its own, killed as a crash would end it.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

#include "base/files.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Without a display: SDL draws offscreen and plays to no speaker, and the desktop's session, with
// its keyring and its notices, is out of reach.
pid_t StartGame(const fs::path& folder) {
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("sixbanners");
  std::vector<std::string> words = {program, "--data-dir", folder / "data"};
  std::vector<std::string> settings = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                       "XDG_CACHE_HOME=" + (folder / "cache").native()};
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view setting(*entry);
    const bool replaced = std::ranges::any_of(
        std::array{"SDL_", "XDG_CACHE_HOME=", "DISPLAY=", "WAYLAND_DISPLAY=", "DBUS_SESSION_BUS_"},
        [&](const char* start) { return setting.starts_with(start); });
    if (!replaced) settings.emplace_back(setting);
  }
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  pid_t game = 0;
  if (posix_spawn(&game, program.c_str(), nullptr, nullptr, pointers(words).data(),
                  pointers(settings).data()) != 0)
    throw std::runtime_error("the game has not started");
  return game;
}

TEST(KilledGame, ItsLogHoldsWhatItDidUpToTheKill) {
  const TempFolder folder;
  const pid_t game = StartGame(folder.Path());
  const fs::path log = folder.Path() / "data/game.log";
  const auto logged = [&] { return ReadFile(log).value_or(""); };

  // The login menu is the first scene that waits for the player. Its line is an information, which
  // no warning pushes out on the way.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (logged().find("Loading scene LoginMenu") == std::string::npos &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);

  const std::string lines = logged();
  EXPECT_THAT(lines, testing::HasSubstr(" I Six Banners "));
  EXPECT_THAT(lines, testing::HasSubstr(" I Loading scene LoginMenu\n"));
}

}  // namespace
}  // namespace sb
