/*
 * Puts a share's message on the clipboard and in a desktop notice, then remembers the share;
 * NewPictureFile names the picture beforehand.
 */
#include "device/share_sheet.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "device/desktop.h"

namespace sb {

namespace fs = std::filesystem;

ShareSheet::ShareSheet(fs::path folder, Desktop& desktop,
                       std::function<void(const std::string&)> copyToClipboard)
    : folder(std::move(folder)), desktop(desktop), copyToClipboard(std::move(copyToClipboard)) {}

fs::path ShareSheet::NewPictureFile() const {
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string stamp = Clock::LocalNow().Format("%Y-%m-%d-%H%M%S");
  fs::path file = folder / (stamp + ".png");
  // Further pictures in the same second get -2, -3 and so on. The name is not reserved: until the
  // file is written, another call may return it again.
  for (int copy = 2; fs::exists(file, error); ++copy)
    file = folder / fmt::format("{}-{}.png", stamp, copy);
  return file;
}

void ShareSheet::Show(Share share, std::function<void()> unseen) {
  const std::string message = share.url.empty() ? share.text : share.text + " " + share.url;
  if (copyToClipboard) copyToClipboard(message);
  desktop.Notify({message, share.picture.native()}, std::move(unseen));
  // Moved last, because the steps above still read it.
  lastShare = std::move(share);
}

}  // namespace sb
