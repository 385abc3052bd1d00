/*
 * Runs the GoogleTest suite under a log listener that fails the current test on a Fault line,
 * unless LogCapture expects faults.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "support/log_capture.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (std::getenv("SIXBANNERS_LOG")) sb::Log::ToTerminal();
  const sb::LogListener failOnFault(sb::LogLevel::Fault, [](sb::LogLevel, std::string_view line) {
    if (!sb::LogCapture::FaultsExpected()) ADD_FAILURE() << line;
  });
  return RUN_ALL_TESTS();
}
