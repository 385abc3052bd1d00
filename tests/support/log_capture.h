// Collects what is logged during a test. A logged fault fails the test unless a capture expects it.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace sb {

class LogCapture {
 public:
  // A capture made with LogLevel::Fault says that the test provokes faults on purpose.
  explicit LogCapture(LogLevel lowest = LogLevel::Error);
  ~LogCapture();

  const std::vector<std::string>& Lines() const { return lines; }
  bool Has(std::string_view fragment) const;

  static bool FaultsExpected();

 private:
  std::vector<std::string> lines;
  bool expectsFaults;
  LogListener listener;
};

}  // namespace sb
