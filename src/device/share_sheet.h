// A phone's share sheet. Here the message goes to the clipboard, the picture stays in a folder, and
// a desktop notice shows both. Where the desktop shows no notice, the game must tell the player.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sb {

class Desktop;

struct Share {
  std::string text;
  std::string url;
  std::filesystem::path picture;
};

class ShareSheet {
 public:
  ShareSheet(std::filesystem::path folder, Desktop& desktop,
             std::function<void(const std::string&)> copyToClipboard);

  // Where to put a screenshot for sharing: a PNG file that does not exist yet.
  std::filesystem::path NewPictureFile() const;
  // `unseen` runs, at once or in a later frame, when the desktop cannot show its notice.
  void Show(Share share, std::function<void()> unseen = {});

  std::optional<Share> lastShare;

 private:
  std::filesystem::path folder;
  Desktop& desktop;
  std::function<void(const std::string&)> copyToClipboard;
};

}  // namespace sb
