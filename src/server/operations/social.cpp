// Friends and leaderboards.
#include <algorithm>

#include "protocol/relay_messages.h"
#include "server/operations/operation_table.h"

namespace sb {
namespace {

using enum BackendErrorCode;

constexpr int kMaxLeaderboardEntries = 100;

// The other player has asked for this friendship, or has accepted it.
bool HasConsentOf(const Player& player, const std::string& otherId) {
  return std::ranges::any_of(
      std::array{"pendingFriendsRequest", "pendingFriendsResponse"}, [&](const char* key) {
        // The count becomes a bool, so an id listed twice still means consent.
        return std::ranges::count(player.UserData().Get<std::vector<std::string>>(key), otherId);
      });
}

bool AddFriend(OperationContext& call, const request::AddFriend& add) {
  const Player other = call.PlayerWithId(add.playerId);
  // Precedes the consent check, so that a repeated request gets AlreadyFriends even when no
  // consent is on record.
  Require(!call.caller.HasFriend(other.Id()), "You are friends already.", AlreadyFriends);
  Require(HasConsentOf(call.caller, other.Id()), "That player has not agreed.", NotAllowed);
  // RelayHub drops a peer that looks up more than kMaxFriendsInLookup ids at once, so this bound
  // keeps a whole friends list within one lookup. A list one short of the bound still takes a
  // friend.
  Require(call.caller.Friends().size() < relay::kMaxFriendsInLookup, "The friends list is full.",
          LimitReached);
  call.caller.AddFriend(other.Id());
  return true;
}

NoResult RemoveFriend(OperationContext& call, const request::RemoveFriend& remove) {
  call.caller.RemoveFriend(remove.playerId);
  return {};
}

std::vector<FriendInfo> GetFriendsList(OperationContext& call, const request::GetFriendsList&) {
  return call.caller.Friends();
}

std::vector<LeaderboardEntry> GetLeaderboardPage(OperationContext& call,
                                                 const request::GetLeaderboardPage& page) {
  // 1 to 100 pass; 0 and 101 are refused before the board is fetched.
  Require(page.maxEntries > 0 && page.maxEntries <= kMaxLeaderboardEntries,
          "That many entries cannot be listed.");
  const Leaderboard board = call.Board(page.statistic);
  switch (page.range) {
    case LeaderboardRange::Top: return board.From(0, page.maxEntries);
    case LeaderboardRange::AroundPlayer: return board.Around(call.caller.Id(), page.maxEntries);
    case LeaderboardRange::Friends: return board.AmongFriendsOf(call.caller.Id(), page.maxEntries);
  }
  // Reached only by a value outside the cases above. Refuse throws, so no return has to follow.
  Refuse("There is no such range.");
}

}  // namespace

// The operations have internal linkage, so one that is not added here is out of reach.
void AddSocialOperations(OperationTable& table) {
  table.Add(AddFriend);
  table.Add(RemoveFriend);
  table.Add(GetFriendsList);
  table.Add(GetLeaderboardPage);
}

}  // namespace sb
