/*
 * Walks the id lists of pictures, sounds, text styles and effects and fails on an empty list, a
 * missing entry or a warning logged meanwhile.
 */
#include "engine/art.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace sb {
namespace {

TEST(Art, EveryEntryIsWholeAndInstalled) {
  const LogCapture log(LogLevel::Warning);
  const auto check = [](const auto& ids) {
    EXPECT_FALSE(ids.empty());
    for (const auto& id : ids) EXPECT_TRUE(Exists(id)) << id.Name();
  };
  check(AllPictures());
  check(AllSounds());
  check(AllTextStyles());
  check(AllEffects());
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
