/*
 * Plays out friend requests and referrals between two signed-in clients, the fixture's own and
 * bob, and checks both what the calls answer and the lists they leave in the players' stored data.
 * A request shows up in the target's pending list, the target answers it, and the asker then takes
 * up the answer. Referrals run the other way: the newcomer names the referrer, who may then
 * collect a gift.
 */
#include <gmock/gmock.h>

#include "protocol/records/pack_box.h"
#include "protocol/records/progress_calls.h"
#include "protocol/requests.h"
#include "support/function_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Friendship : public FunctionTest {
 protected:
  std::vector<std::string> Roll(const Player& whose, const char* key) const {
    return whose.UserData().Get<std::vector<std::string>>(key);
  }
  // A refused request is an ordinary answer of false here, not a call error, so the tests compare
  // the returned flag.
  bool Ask(TestClient& asker, const std::string& targetId) {
    return FromJson<bool>(asker.Call("sendFriendRequest", targetId).functionResult);
  }

  TestClient bob = AnotherClient("bob");
  // Members are initialised in the order of declaration, so this must stay below bob, whose id it
  // needs.
  Player bobs = server.PlayerWithId(bob.Id());
};

TEST_F(Friendship, ARequestIsRefusedToOneselfToAFriendAndWhenItWaits) {
  EXPECT_FALSE(Ask(client, client.Id()));
  EXPECT_TRUE(Ask(client, bob.Id()));
  EXPECT_FALSE(Ask(client, bob.Id()));
  EXPECT_THAT(Roll(bobs, "pendingFriendsRequest"), ElementsAre(client.Id()));

  // Becoming friends takes steps from both sides: bob adds the asker and accepts, then the asker
  // adds bob and calls onFriendAdded. After that neither may ask the other, and the asker's two
  // lists are empty.
  bob.Ask(request::AddFriend{client.Id()});
  bob.Call("updateFriendRequest", FriendRequestAnswer{client.Id(), true});
  client.Ask(request::AddFriend{bob.Id()});
  client.Call("onFriendAdded", bob.Id());
  EXPECT_FALSE(Ask(client, bob.Id()));
  EXPECT_FALSE(Ask(bob, client.Id()));
  EXPECT_THAT(Roll(player, "friendsRequestsSent"), IsEmpty());
  EXPECT_THAT(Roll(player, "pendingFriendsResponse"), IsEmpty());
}

TEST_F(Friendship, ADeclineClearsTheAskersRequestAndAnAnswerCountsOnce) {
  Ask(client, bob.Id());
  bob.Call("updateFriendRequest", FriendRequestAnswer{client.Id(), false});
  EXPECT_THAT(Roll(player, "friendsRequestsSent"), IsEmpty());
  EXPECT_THAT(Roll(bobs, "pendingFriendsRequest"), IsEmpty());

  // The decline already used up the request, so this late acceptance leaves no response behind,
  // and the asker is free to ask again.
  bob.Call("updateFriendRequest", FriendRequestAnswer{client.Id(), true});
  EXPECT_THAT(Roll(player, "pendingFriendsResponse"), IsEmpty());
  EXPECT_TRUE(Ask(client, bob.Id()));
}

TEST_F(Friendship, AReferralIsNamedOnceAndNeverOfOneself) {
  EXPECT_TRUE(Refuses("sendReferralRequest", ReferralArgs{client.Id(), "Ann"}));
  // Bob has not named this client as his referrer yet, so there is no gift to collect.
  EXPECT_TRUE(Refuses("collectReferralGift", bob.Id()));
  EXPECT_FALSE(bob.Call("sendReferralRequest", ReferralArgs{client.Id(), "Bob"}).error);
  EXPECT_TRUE(bob.Call("sendReferralRequest", ReferralArgs{client.Id(), "Bob"}).error);
  EXPECT_FALSE(Refuses("collectReferralGift", bob.Id()));
  EXPECT_TRUE(Refuses("collectReferralGift", bob.Id()));
}

TEST_F(Friendship, AReferrerEarnsFiveGiftsADayWhileEachReferredPlayerHasTheirs) {
  const auto refer = [&](const std::string& device) {
    const ServerFunctionResult answer =
        AnotherClient(device).Call("sendReferralRequest", ReferralArgs{client.Id(), device});
    EXPECT_FALSE(answer.error) << device;
    EXPECT_EQ(Count(FromJson<OnlineBoosterData>(answer.functionResult).grantedBoosters), 1);
  };
  const auto waiting = [&] {
    return Count(player.ReadOnlyData().Get<std::vector<std::string>>("PendingReferralGifts"));
  };
  // Seven guests in one day leave five gifts waiting. The last two guests still get their own
  // booster, which refer checks for each of them.
  for (int i = 0; i < 7; ++i) refer(fmt::format("guest {}", i));
  EXPECT_EQ(waiting(), 5);

  // Nothing was collected, so the new day's gift joins the old ones: 5 + 1 = 6.
  Wait(std::chrono::hours(24));
  refer("a guest of the next day");
  EXPECT_EQ(waiting(), 6);
}

}  // namespace
}  // namespace sb
