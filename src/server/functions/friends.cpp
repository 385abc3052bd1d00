// Friendship takes both sides: one asks, the other answers, and each adds the other to their list.
#include "protocol/records/progress_calls.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/events/rewards.h"
#include "server/functions/function_table.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/progress_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

// Requests that are recorded in one day. Accounts made to flood somebody's list come from few
// addresses.
constexpr int kRequestsPerSenderADay = 10;
constexpr int kRequestsPerAddressADay = 50;
constexpr int kPromotedGiftPacks = 3;  // What the game promises during the "Referral" promotion.

// A list of texts under one key of a player's data.
class Roll {
 public:
  Roll(DataBag data, const char* key) : data(std::move(data)), key(key) {}

  // False when it is there already, or there is no room.
  bool Add(const std::string& entry) const {
    auto entries = Entries();
    if (std::ranges::count(entries, entry) > 0 || Count(entries) >= kMaxWaitingPlayers)
      return false;
    entries.push_back(entry);
    data.Set(key, entries);
    return true;
  }

  bool Holds(const std::string& entry) const { return std::ranges::count(Entries(), entry) > 0; }

  // At the end, pushing out the oldest when there is no room. Returns the one pushed out.
  std::optional<std::string> Push(const std::string& entry) const {
    auto entries = Entries();
    std::optional<std::string> pushedOut;
    if (Count(entries) >= kMaxWaitingPlayers) {
      pushedOut = entries.front();
      entries.erase(entries.begin());
    }
    entries.push_back(entry);
    data.Set(key, entries);
    return pushedOut;
  }

  // False when it was not there.
  bool Remove(const std::string& entry) const {
    auto entries = Entries();
    const bool wasThere = std::erase(entries, entry) > 0;
    data.Set(key, entries);
    return wasThere;
  }

 private:
  std::vector<std::string> Entries() const { return data.Get<std::vector<std::string>>(key); }

  DataBag data;
  const char* key;
};

Roll Sent(const Player& player) { return {player.UserData(), "friendsRequestsSent"}; }
Roll Received(const Player& player) { return {player.UserData(), "pendingFriendsRequest"}; }
Roll Accepted(const Player& player) { return {player.UserData(), "pendingFriendsResponse"}; }
Roll Gifts(const Player& player) { return {player.ReadOnlyData(), "PendingReferralGifts"}; }

// What one sender, or one address, has sent on one day.
struct RequestsOfADay {
  int day = 0;
  int sent = 0;
  SB_FIELDS(day, sent)
};

class DailyAllowance {
 public:
  DailyAllowance(const CallContext& call, DataBag data, std::string key, int allowance)
      : data(std::move(data)), key(std::move(key)), allowance(allowance) {
    today = this->data.Get<RequestsOfADay>(this->key);
    if (today.day != DayNumber(call.now)) today = {.day = DayNumber(call.now)};
  }

  bool IsSpent() const { return today.sent >= allowance; }
  void Use() {
    ++today.sent;
    data.Set(key, today);
  }

 private:
  DataBag data;
  std::string key;
  int allowance;
  RequestsOfADay today;
};

// Uses one request of the day's allowances, unless one is spent.
bool MaySendAFriendRequest(const CallContext& call) {
  std::vector<DailyAllowance> allowances;
  allowances.emplace_back(call, call.caller.PrivateData(), "FriendRequestsToday",
                          kRequestsPerSenderADay);
  if (!call.address.empty()) {
    allowances.emplace_back(call, call.SharedData(), "FriendRequestsFrom:" + call.address,
                            kRequestsPerAddressADay);
  }
  if (std::ranges::any_of(allowances, &DailyAllowance::IsSpent)) return false;
  for (DailyAllowance& allowance : allowances) allowance.Use();
  return true;
}

// A full list takes the newest request, and the oldest asker may ask again.
bool SendFriendRequest(CallContext& call, const std::string& targetId) {
  const Player target = call.PlayerWithId(targetId);
  if (targetId == call.caller.Id() || call.caller.HasFriend(targetId)) return false;
  if (Received(target).Holds(call.caller.Id()) || !MaySendAFriendRequest(call)) return false;
  if (const auto pushedOut = Received(target).Push(call.caller.Id())) {
    Sent(Player(call.store, *pushedOut)).Remove(targetId);
  }
  Sent(call.caller).Add(targetId);
  return true;
}

// An answer to a request that is no longer waiting changes nothing, so it can be repeated.
void UpdateFriendRequest(CallContext& call, const FriendRequestAnswer& answer) {
  const Player asker = call.PlayerWithId(answer.userBackendId);
  if (!Received(call.caller).Remove(asker.Id())) return;
  if (answer.accepted) {
    Accepted(asker).Add(call.caller.Id());
  } else {
    Sent(asker).Remove(call.caller.Id());
  }
}

void OnFriendAdded(CallContext& call, const std::string& friendId) {
  Accepted(call.caller).Remove(friendId);
  Sent(call.caller).Remove(friendId);
}

OnlineBoosterData GrantGift(const Player& player,
                            int packs = AuthoredProgressRules().referralPacks) {
  return GrantPacks(player, ShopItemCategory::NormalBooster, CardArmy::Neutral, packs);
}

// The gifts that a referrer has earned on one day.
struct GiftsOfADay {
  int day = 0;
  int gifts = 0;
  SB_FIELDS(day, gifts)
};

// Accounts made only to name one referrer would otherwise pay that referrer a gift each.
bool MayEarnAGift(const CallContext& call, const Player& referrer) {
  const DataBag data = referrer.PrivateData();
  constexpr char kKey[] = "ReferralGiftsToday";
  GiftsOfADay today = data.Get<GiftsOfADay>(kKey);
  if (today.day != DayNumber(call.now)) today = {.day = DayNumber(call.now)};
  if (today.gifts >= AuthoredProgressRules().maxReferralGiftsPerDay) return false;
  ++today.gifts;
  data.Set(kKey, today);
  return true;
}

OnlineBoosterData SendReferralRequest(CallContext& call, const ReferralArgs& args) {
  const Player referrer = call.PlayerWithId(args.other);
  Require(referrer.Id() != call.caller.Id() && !call.caller.UserData().Has("ReferredPerson"),
          "That referral cannot be made.");
  call.caller.UserData().SetText("ReferredPerson", referrer.Id());
  if (MayEarnAGift(call, referrer)) Gifts(referrer).Add(call.caller.Id());
  return GrantGift(call.caller);
}

OnlineBoosterData CollectReferralGift(CallContext& call, const std::string& referredId) {
  Require(Gifts(call.caller).Remove(referredId), "No such gift is waiting.");
  const bool promoted = std::ranges::count(AuthoredRewards().promotions, "Referral") > 0;
  return promoted ? GrantGift(call.caller, kPromotedGiftPacks) : GrantGift(call.caller);
}

}  // namespace

void AddFriendFunctions(FunctionTable& table) {
  table.Add("sendFriendRequest", SendFriendRequest);
  table.Add("updateFriendRequest", UpdateFriendRequest);
  table.Add("onFriendAdded", OnFriendAdded);
  table.Add("sendReferralRequest", SendReferralRequest);
  table.Add("collectReferralGift", CollectReferralGift);
}

}  // namespace sb
