// A client of its own making against the real server program, over its socket.
#include <gmock/gmock.h>

#include "base/clock.h"
#include "server/backend_service.h"
#include "server/network/listener.h"
#include "support/hostile_accounts.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

// Eight is more than the five expected, so the daily limit sets the result and not the number
// asked for.
TEST(HostileAccounts, AccountsMadeToNameOneReferrerPayItFiveGiftsADay) {
  const TempFolder folder;
  // Declared after the folder, the server is destroyed before it, so the folder outlasts the
  // process that uses it.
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

TEST(HostileAccounts, ATicketThatNewerSignInsReplaceEndsItsRelayConnection) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_EQ(ReplacedTicketRelayAnswers(server.Url()), 0);
}

// The server on a loopback port inside the test, whose clock the test moves.
class HostileAccountsOverTime : public testing::Test {
 protected:
  // The order of these members matters: the listener takes the backend, and the player needs the
  // listener's address. They are destroyed in reverse, so the folder goes after the backend.
  VirtualClock clock;
  TempFolder folder;
  BackendService backend{
      {.dataFolder = folder.Path(), .passwordCost = PasswordCost::Cheapest(), .durable = false}};
  Listener listener{backend, {}};
  BoundClient player{listener.Url(), "127.0.0.1"};
};

TEST_F(HostileAccountsOverTime, AnExpiredTicketEndsItsRelayConnectionAtItsExpiry) {
  TicketRelay relay(listener.Url(), player.SignIn("a device left on"));
  // 47 hours and 59 minutes after the sign-in the ticket holds. The two minutes added below make
  // it 48 hours and 1 minute, just past its expiry.
  clock.Advance(std::chrono::hours(48) - std::chrono::minutes(1));
  EXPECT_EQ(relay.Answers(), 2) << "the ticket still holds";
  clock.Advance(std::chrono::minutes(2));
  EXPECT_TRUE(relay.ClosesWithin(2)) << "the relay has closed it unasked";

  // The same device signs in anew and is answered, so the expiry ended the old ticket's connection
  // and not the account's access.
  TicketRelay renewed(listener.Url(), player.SignIn("a device left on"));
  EXPECT_EQ(renewed.Answers(), 2);
}

}  // namespace
}  // namespace sb
