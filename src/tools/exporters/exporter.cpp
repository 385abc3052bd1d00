/*
 * Creates the output folder, runs a job while `workingFlag` is up, and keeps the first reason for
 * a failed write.
 */
#include "tools/exporters/exporter.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/log.h"
#include "device/device.h"

namespace sb {

bool Exporter::CreateFolder(std::string_view title) {
  timeNow = Clock::LocalNow().Format("%y-%m-%d");
  screenshotsPath =
      Device::Current().desktop.DesktopFolder() / fmt::format("{} {}", timeNow, title);
  std::error_code error;
  // A folder that exists already is no error, so a second run on the same day writes into the same
  // one.
  std::filesystem::create_directories(screenshotsPath, error);
  if (error) FailToWrite(screenshotsPath, error.message());
  return !error;
}

void Exporter::StartJob(Routine job) {
  // Raised before the job starts, or a job that ends at once would have its flag raised after
  // RunJob had lowered it.
  workingFlag = true;
  Start(RunJob(std::move(job)));
}

Routine Exporter::RunJob(Routine job) {
  co_await Start(std::move(job));  // On its own, so that this goes on however it ends.
  workingFlag = false;
}

void Exporter::FailToWrite(const std::filesystem::path& path, std::string_view reason) {
  if (!failure.empty()) return;
  failure = fmt::format("\"{}\" cannot be written: {}", path.native(), reason);
  Log::Warning("{}", failure);
}

}  // namespace sb
