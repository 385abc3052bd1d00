/*
 * Reaches the user's desktop by starting its helper programs, reading its folder settings and
 * listing its network interfaces. OpenUrl and Notify go through Run, which records each started
 * program in runningPrograms. ReapPrograms has to be called repeatedly to collect those that ended
 * and to run their failure callbacks. Outside a session Run starts nothing, and the remaining
 * answers come from the public fields and the data folder.
 */
#include "device/desktop.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "base/log.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Falls back to the current folder when HOME is not set.
fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home ? home : ".";
}

// From a line such as XDG_DESKTOP_DIR="$HOME/Escritorio".
fs::path UserDesktopFolder() {
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream file(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
    // Cuts off the key and the closing quote, which leaves $HOME/Escritorio in the example above.
    const std::string folder = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // An absolute folder replaces the home folder, because that is how the path operator / treats
    // one.
    return HomeFolder() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
  }
  return HomeFolder();
}

bool IsConnected(const ifaddrs& entry) {
  // getifaddrs may give an interface without an address, so the pointer is tested first.
  const bool hasAddress = entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET ||
                                             entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

NetworkReachability ProbeNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  auto best = NetworkReachability::NotReachable;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!IsConnected(*entry)) continue;
    // Linux names mobile broadband interfaces with this prefix, as in wwan0.
    const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
    // Relies on the order of the enumerators: a local network outranks a modem, and either
    // outranks none.
    best = std::max(best, isModem ? NetworkReachability::CarrierDataNetwork
                                  : NetworkReachability::LocalAreaNetwork);
  }
  return best;
}

}  // namespace

fs::path XdgFolder(const char* variable, std::string_view underHome) {
  const char* folder = std::getenv(variable);
  // Anything but an absolute path, the empty string included, counts as not set.
  return folder && *folder == '/' ? fs::path(folder) : HomeFolder() / underHome;
}

bool IsWebAddress(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  const std::string_view rest = url.substr(url.find("//") + 2);
  // The bytes are taken as unsigned, or those of non-ASCII letters could be negative and pass for
  // control characters.
  return !rest.empty() && !rest.starts_with('/') &&
         std::ranges::none_of(rest, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

Desktop::Desktop(fs::path dataFolder, bool inSession)
    : dataFolder(std::move(dataFolder)), inSession(inSession) {}

bool Desktop::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening '{}': it is not a web address", url);
    return false;
  }
  lastOpenedUrl = url;
  return Run({"xdg-open", url});
}

void Desktop::Notify(Notice notice, std::function<void()> unseen) {
  if (inSession) {
    // The "--" keeps a title that begins with a dash from being read as an option.
    Run({"notify-send", "--app-name=Six Banners", "--", notice.title, notice.body},
        std::move(unseen));
  } else if (!noticesShow && unseen) {
    unseen();
  }
  // Moved only now, since the command above copies its texts from the notice.
  lastNotice = std::move(notice);
}

fs::path Desktop::DesktopFolder() const {
  return inSession ? UserDesktopFolder() : dataFolder / "Desktop";
}

NetworkReachability Desktop::Reachability() const {
  return inSession ? ProbeNetwork() : assumedReachability;
}

int Desktop::ReapPrograms() {
  std::vector<std::function<void()>> failures;
  std::erase_if(runningPrograms, [&](Program& program) {
    int status = 0;
    const pid_t ended = waitpid(program.process, &status, WNOHANG);
    // Zero means still running. A negative result means that the process cannot be waited for, so
    // it is dropped and counts as failed.
    if (ended == 0) return false;
    // A program killed by a signal has not exited in this sense, and so counts as failed too.
    const bool succeeded = ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!succeeded && program.ifFailed) failures.push_back(std::move(program.ifFailed));
    return true;
  });
  // Only now, since one may start another program.
  for (const auto& failed : failures) failed();
  return static_cast<int>(runningPrograms.size());
}

bool Desktop::Run(std::vector<std::string> command, std::function<void()> ifFailed) {
  // Reports success, and ifFailed never runs.
  if (!inSession) return true;
  // The array points into the strings of command, which must stay unchanged until the program has
  // been spawned. The null pointer marks its end.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A browser outlives the game, and must not keep its sockets and its folder lock.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added: the three standard streams go to /dev/null, then
  // every descriptor from 3 up is closed.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // posix_spawnp returns the error number itself instead of setting errno. A program that did not
  // start is not recorded, so its callback runs here and not again in ReapPrograms.
  if (error != 0) {
    Log::Warning("Cannot start {}: {}", command[0], std::strerror(error));
    if (ifFailed) ifFailed();
    return false;
  }
  runningPrograms.push_back({process, std::move(ifFailed)});
  return true;
}

}  // namespace sb
