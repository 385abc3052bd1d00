// How long a special offer runs, and what a stored offer turns into at sign-in.
#include <gtest/gtest.h>

#include "meta/shop/special_offer.h"

namespace sb {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// An offer of one hour, so the times in the tests can be read against 60 minutes.
ShopItemCollection Definition(bool repeatable) {
  return {.collectionId = "Trial", .minutesLeft = 60, .repeatableOffer = repeatable};
}

TEST(SpecialOffer, RunsItsMinutesAndEndsOnceBelowZero) {
  VirtualClock clock;
  for (const bool repeatable : {false, true}) {
    SCOPED_TRACE(repeatable ? "repeatable" : "once");
    const ShopItemCollection definition = Definition(repeatable);
    SpecialOffer offer(definition);
    offer.BeginOffer();
    // The minutes left are rounded up: half a minute to go reads as 1, half a minute over as 0,
    // and only a full minute over as -1. The offer ends at -1, so it stays active for a minute
    // past its time.
    clock.Advance(minutes(59) + seconds(30));
    EXPECT_EQ(offer.minutesLeft(), 1);
    clock.Advance(minutes(1));
    EXPECT_EQ(offer.minutesLeft(), 0);
    EXPECT_FALSE(offer.EndIfRunOut());
    EXPECT_TRUE(offer.active);
    clock.Advance(seconds(30));
    EXPECT_EQ(offer.minutesLeft(), -1);
    EXPECT_TRUE(offer.EndIfRunOut());
    EXPECT_FALSE(offer.active);
    // A repeatable offer can be started again after its end, a one-off cannot.
    EXPECT_EQ(offer.available, repeatable);
    // The end is reported once. Asking again about an offer that is no longer active gives false.
    EXPECT_FALSE(offer.EndIfRunOut());
  }
}

TEST(SpecialOffer, AStoredOfferRunsOnIsSpentOrIsIdleAgain) {
  struct Case {
    const char* what;
    bool repeatable;
    bool storedAvailable;
    minutes startedAgo;
    // The first is what Load returns. Of these cases it is true only for the one-off that ran out
    // while away, whose stored state no longer holds.
    bool changed, active, available;
  };
  const Case cases[] = {
      {"running", false, true, minutes(30), false, true, true},
      {"ran out while away", false, true, minutes(120), true, false, false},
      {"a repeatable one that ran out", true, true, minutes(120), false, false, true},
      {"spent", false, false, minutes(30), false, false, false},
      {"a repeatable one stored as spent", true, false, minutes(30), false, true, true},
  };
  VirtualClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShopItemCollection definition = Definition(c.repeatable);
    SpecialOffer offer(definition);
    // Of the 60 minutes, a start 30 minutes ago leaves half, and one 120 minutes ago is long over.
    const DateTime started = Clock::UtcNow() - c.startedAgo;
    EXPECT_EQ(offer.Load({"Trial", started.ticks, c.storedAvailable}), c.changed);
    EXPECT_EQ(offer.active, c.active);
    EXPECT_EQ(offer.available, c.available);
    // The start is kept as stored even when the offer is not active.
    EXPECT_EQ(offer.startTicks(), started.ticks);
  }
}

}  // namespace
}  // namespace sb
