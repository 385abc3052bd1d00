// A client of its own making against the real server program, over its socket.
#include <gmock/gmock.h>

#include "support/hostile_accounts.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

TEST(HostileAccounts, AccountsMadeToNameOneReferrerPayItFiveGiftsADay) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_EQ(ReferralGiftsCollected(server.Url(), 8), 5);
}

TEST(HostileAccounts, ANameThatOnlyLooksLikeARefusedOrTakenOneIsRefused) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_THAT(LookalikeNamesTaken(server.Url()), testing::IsEmpty());
}

TEST(HostileAccounts, AResetPasswordEndsTheRelayConnectionsOfTheOldTickets) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_EQ(RevokedRelayAnswers(server.Url(), folder.Path()), 0);
}

}  // namespace
}  // namespace sb
