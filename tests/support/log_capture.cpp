#include "support/log_capture.h"

#include <algorithm>

namespace sb {
namespace {

int capturesExpectingFaults = 0;

}  // namespace

LogCapture::LogCapture(LogLevel lowest)
    : expectsFaults(lowest == LogLevel::Fault),
      listener(lowest, [this](LogLevel, std::string_view line) { lines.emplace_back(line); }) {
  capturesExpectingFaults += expectsFaults;
}

LogCapture::~LogCapture() { capturesExpectingFaults -= expectsFaults; }

bool LogCapture::Has(std::string_view fragment) const {
  return std::ranges::any_of(
      lines, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

bool LogCapture::FaultsExpected() { return capturesExpectingFaults > 0; }

}  // namespace sb
