/*
 * Handles friend requests, the friend list and referral gifts through back-end calls, and keeps
 * the local lists in step with the answers. The lists change only once the back end has answered,
 * so a failed call leaves an entry in place for another try. Requests made by name or e-mail
 * address are first turned into a player id by FindOtherPlayer. Accepting a request and working
 * through the responses both go through AddFriend before the back end is told that the matter is
 * settled.
 */
#include "base/log.h"
#include "player/account/backend_calls.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/pack_box.h"
#include "protocol/records/progress_calls.h"
#include "protocol/relay_messages.h"

namespace sb {
namespace {

using enum BackendErrorCode;

// Finds another player's account by e-mail address or display name.
void FindOtherPlayer(PlayerDataManager* playerData, const std::string& nameOrEmail,
                     std::function<void(const std::string& playerId)> onFound,
                     CodeCompletion done) {
  request::GetAccountInfo lookup;
  (nameOrEmail.find('@') == std::string::npos ? lookup.displayName : lookup.email) = nameOrEmail;
  const auto check = [=](const AccountInfo& account) {
    // Players who enter their own name or address get Unknown, and onFound does not run.
    account.playerId == playerData->backendPlayerId ? done(Unknown) : onFound(account.playerId);
  };
  SendPlayerEntry(playerData, lookup, check, FailsWithCode(done));
}

// Being friends already is as good as becoming friends.
void AddFriend(Object* owner, const std::string& playerId, std::function<void()> onFriends,
               CodeCompletion onFailure) {
  SendRequest(
      owner, request::AddFriend{playerId},
      [=](bool created) { created ? onFriends() : onFailure(Unknown); },
      [=](const BackendError& error) {
        error.code == AlreadyFriends ? onFriends() : onFailure(error.code);
      });
}

}  // namespace

void PlayerDataManager::SendFriendRequest(const std::string& nameOrEmail, CodeCompletion done) {
  const auto ask = [=, this](const std::string& playerId) {
    // The local friend list can settle this without another call.
    if (std::ranges::count(friends, playerId, &FriendInfo::playerId) > 0)
      return done(AlreadyFriends);
    const auto note = [=, this](bool recorded) {
      // The back end may record a request to the same player twice, so the id is added only if the
      // list does not hold it yet.
      if (recorded && std::ranges::count(friendsRequestsSent, playerId) == 0)
        friendsRequestsSent.push_back(playerId);
      done(recorded ? Success : Unknown);
    };
    // Whether one is pending is the back end's to say: it may have been declined since sign-in.
    CallForResult<bool>(this, FunctionCall("sendFriendRequest", playerId), note,
                        FailsWithCode(done));
  };
  FindOtherPlayer(this, nameOrEmail, ask, done);
}

void PlayerDataManager::AcceptFriendRequest(const std::string& playerId, bool accept,
                                            CodeCompletion done) {
  const auto forget = [=, this](bool ok, const BackendError& error) {
    if (ok) {
      // The request and its cached account go together, so the cache keeps no account for a
      // request that has been answered.
      std::erase(pendingFriendRequests, playerId);
      pendingFriendRequestsUserInfos.erase(playerId);
    }
    done(error.code);
  };
  const auto answer = [=, this] {
    CallForEffect(this, FunctionCall("updateFriendRequest", FriendRequestAnswer{playerId, accept}),
                  forget);
  };
  // Accepting creates the friendship first and reports the answer second. If adding fails, the
  // request stays pending. If only the report fails, a second try meets AlreadyFriends, which
  // AddFriend takes as success, and the report is sent again. Declining needs the report alone.
  accept ? AddFriend(this, playerId, answer, done) : answer();
}

void PlayerDataManager::RefreshFriendRequests(Completion done) {
  const auto onAnswer = [this, done](const TextMap& values) {
    const StoredValues data(values);
    data.ReadPlayers("pendingFriendsRequest", pendingFriendRequests);
    data.ReadPlayers("pendingFriendsResponse", pendingFriendResponses);
    done(true, {});
  };
  // One request brings both lists, so done runs after both have been read.
  SendRequest(this, request::GetUserData{{"pendingFriendsRequest", "pendingFriendsResponse"}},
              onAnswer, Fails(done));
}

void PlayerDataManager::UpdateFriendsResponses() {
  if (pendingFriendResponses.empty()) return;
  // One call deals with the first response only, so three responses need three calls, each made
  // after the last was answered. The id is copied because the entry is erased while the callbacks
  // still use it.
  const std::string playerId = pendingFriendResponses.front();
  const auto forget = [=, this](const ServerFunctionResult&) {
    std::erase(pendingFriendResponses, playerId);
    std::erase(friendsRequestsSent, playerId);
  };
  AddFriend(
      this, playerId,
      [=, this] { CallFunction(this, FunctionCall("onFriendAdded", playerId), forget); },
      [](BackendErrorCode) {});
}

void PlayerDataManager::GetFriends(std::function<void(const std::vector<FriendInfo>*)> done) {
  const auto keep = [=, this](const std::vector<FriendInfo>& list) {
    // The back end keeps no more friends than the relay can look up at once.
    if (list.size() > relay::kMaxFriendsInLookup) {
      Log::Warning("A list of {} friends is longer than an account's", list.size());
      return done(nullptr);
    }
    // The list is stored first, and done gets a pointer to the member itself. It shows later
    // changes to friends, so a caller that wants a fixed list must copy it. Null means failure,
    // while an account without friends gives an empty list.
    done(&(friends = list));
  };
  SendRequest(this, request::GetFriendsList{}, keep,
              [done](const BackendError&) { done(nullptr); });
}

// Looks the accounts up one at a time: each answer asks for the rest of the list and adds its own
// account on the way back. For A, B and C, the call after C finds no ids left and starts an empty
// map; C, B and A are then added in that order before the caller's done runs.
void PlayerDataManager::GetUserInfos(std::vector<std::string> playerIds, AccountsKnown done) {
  if (playerIds.empty()) return done({});
  const auto goOn = [=, this](const AccountInfo& account) {
    GetUserInfos({playerIds.begin() + 1, playerIds.end()}, [=](auto accounts) {
      accounts[account.playerId] = account;
      done(accounts);
    });
  };
  // A failed lookup ends the chain there with an empty map, and the accounts before it are still
  // delivered. If B fails, the caller gets A alone, C is not asked for, and nothing marks the
  // result as partial.
  SendRequest(this, request::GetAccountInfo{.playerId = playerIds.front()}, goOn,
              [done](const BackendError&) { done({}); });
}

void PlayerDataManager::GetPendingFriendRequestsUserInfo(AccountsKnown done) {
  std::vector<std::string> unknown = pendingFriendRequests;
  // Accounts already in the cache are not asked for again. One whose lookup failed is not cached,
  // so the next call tries it once more.
  std::erase_if(unknown,
                [this](const auto& id) { return pendingFriendRequestsUserInfos.contains(id); });
  GetUserInfos(unknown, [this, done](const auto& accounts) {
    pendingFriendRequestsUserInfos.insert(accounts.begin(), accounts.end());
    // done gets the whole cache, not just the accounts added now.
    done(pendingFriendRequestsUserInfos);
  });
}

void PlayerDataManager::DeleteFriend(const std::string& playerId,
                                     std::function<void(bool ok)> done) {
  // The lambda holds its own copy of the id, so the caller's string need not outlive the call.
  const auto forget = [=, this](NoResult) {
    std::erase_if(friends, [&](const FriendInfo& entry) { return entry.playerId == playerId; });
    done(true);
  };
  SendRequest(this, request::RemoveFriend{playerId}, forget,
              [done](const BackendError&) { done(false); });
}

void PlayerDataManager::SendReferralRequest(const std::string& nameOrEmail, CodeCompletion done) {
  // The flag is checked before any lookup and set only when the gift arrives, so a failed attempt
  // can be repeated but a successful one cannot.
  if (hasSentReferralRequest) return done(Unknown);
  const auto name = [=, this](const std::string& referrerId) {
    const auto receive = [=, this](const OnlineBoosterData& gift) {
      hasSentReferralRequest = true;
      GrantBooster(gift);
      gameAnalytics->SendReferralRequestEvent(referrerId);
      done(Success);
    };
    CallForResult<OnlineBoosterData>(
        this, FunctionCall("sendReferralRequest", ReferralArgs{referrerId, playerName()}), receive,
        FailsWithCode(done));
  };
  FindOtherPlayer(this, nameOrEmail, name, done);
}

void PlayerDataManager::CollectReferralGift(const std::string& entry, CodeCompletion done) {
  const auto receive = [=, this](const OnlineBoosterData& gift) {
    std::erase(pendingReferralGifts, entry);
    GrantBooster(gift);
    gameAnalytics->SendReferralReceivedEvent(entry);
    done(Success);
  };
  // The function's own error leaves the gift to collect again; an answer without one took it.
  const auto empty = [=, this](const ServerFunctionResult& answer) {
    if (answer.error) return done(FunctionFailure(answer).code);
    std::erase(pendingReferralGifts, entry);
    done(Success);
  };
  // There are three endings: a gift is granted and its entry removed, an answer without a gift is
  // sorted out by empty, and a failed call passes on its code with the entry still pending.
  CallForResult<OnlineBoosterData>(this, FunctionCall("collectReferralGift", entry), receive, empty,
                                   FailsWithCode(done));
}

}  // namespace sb
