// The user's desktop session: its browser, its notices, its folders and its network.
#pragma once

#include <filesystem>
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
  void Notify(Notice notice);
  std::filesystem::path DesktopFolder() const;
  NetworkReachability Reachability() const;

  // Collects the programs started here that have ended.
  void ReapPrograms();

  std::string lastOpenedUrl;
  std::optional<Notice> lastNotice;
  // What Reachability reports outside a session.
  NetworkReachability assumedReachability = NetworkReachability::LocalAreaNetwork;

 private:
  bool Run(std::vector<std::string> command);

  std::filesystem::path dataFolder;
  bool inSession;
  std::vector<int> runningPrograms;
};

}  // namespace sb
