// The user's desktop session: its browser, its notices, its folders and its network.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

// The folder in that environment variable, or else the given one under the home folder.
std::filesystem::path XdgFolder(const char* variable, std::string_view underHome);

// An http or https address with a host, and without spaces or control characters.
bool IsWebAddress(std::string_view url);

class Desktop {
 public:
  struct Notice {
    std::string title;
    std::string body;
  };

  // Outside a session nothing is started, and the desktop folder lies in the data folder.
  Desktop(std::filesystem::path dataFolder, bool inSession);

  // Addresses also come from the back end, so anything but a web address is refused.
  bool OpenUrl(const std::string& url);
  // When no notice service shows it (none is installed, or it fails), `unseen` runs: at once, or
  // in a later frame's ReapPrograms.
  void Notify(Notice notice, std::function<void()> unseen = {});
  std::filesystem::path DesktopFolder() const;
  NetworkReachability Reachability() const;

  // Collects the programs started here that have ended. Returns how many still run.
  int ReapPrograms();

  std::string lastOpenedUrl;
  std::optional<Notice> lastNotice;
  // What Reachability reports outside a session.
  NetworkReachability assumedReachability = NetworkReachability::LocalAreaNetwork;
  // Whether a notice reaches the screen outside a session.
  bool noticesShow = true;

 private:
  struct Program {
    int process;
    std::function<void()> ifFailed;
  };

  // False when the program cannot start. `ifFailed` runs then, or when it ends in failure.
  bool Run(std::vector<std::string> command, std::function<void()> ifFailed = {});

  std::filesystem::path dataFolder;
  bool inSession;
  std::vector<Program> runningPrograms;
};

}  // namespace sb
