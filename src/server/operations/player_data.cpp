// Reading what the back end keeps for the caller, and the little that the caller may write.
#include <algorithm>

#include "server/functions/calendar.h"
#include "server/functions/shop/special_offers.h"
#include "server/operations/operation_table.h"
#include "server/settings.h"

namespace sb {
namespace {

using enum BackendErrorCode;

// Limits both the keys that one update may name and the keys stored once it is done.
constexpr int kMaxUserDataKeys = 64;
constexpr std::size_t kMaxNameBytes = 64;
// 16 << 10 is 16384 bytes, for each value by itself; the total is counted against
// kUserDataAllowance.
constexpr std::size_t kMaxValueBytes = 16 << 10;
constexpr std::size_t kMaxEventBytes = 8 << 10;

// User data that only functions write, so that they can trust it and pay from it.
constexpr std::string_view kReservedKeys[] = {"ActiveEvents",
                                              "activeQuests",
                                              "BestTournamentVictories",
                                              "CurrentTournamentTotalVictories",
                                              "CurrentTournamentVictories",
                                              "friendsRequestsSent",
                                              "pendingFriendsRequest",
                                              "pendingFriendsResponse",
                                              "PendingRewards",
                                              "ProfileVersion",
                                              "ReferredPerson"};

// Applied to removals as well as to writes, since removing a key that functions rely on would
// change what they read just as writing it would.
void CheckWritable(const std::string& key) {
  Require(!key.empty() && key.size() <= kMaxNameBytes, "A key is empty or too long.");
  Require(std::ranges::count(kReservedKeys, key) == 0, "Only the server writes that key.",
          NotAllowed);
}

TextMap TitleData(const CallContext& call, const std::vector<std::string>& keys) {
  // The map holds only text, so the season travels as JSON inside a string, which the client has
  // to parse once more.
  TextMap data{{"AndroidVersion", call.settings.publishedVersion},
               {"CurrentSeason", JsonText(ToJson(SeasonAt(call.now)))}};
  // No keys means all of them. A key that does not exist is simply missing from the answer and is
  // no error.
  if (!keys.empty()) {
    std::erase_if(data, [&](const auto& entry) { return !std::ranges::count(keys, entry.first); });
  }
  return data;
}

// Both currencies are listed even at a balance of zero, so a client need not handle a missing one.
PlayerInventory InventoryOf(const Player& player) {
  return {player.Items().All(),
          {{kGemsCurrency, player.Gems().Balance()}, {kGoldCurrency, player.Gold().Balance()}}};
}

// Only id and name are listed; a character's data is fetched by its id with GetCharacterData.
std::vector<CharacterInfo> CharactersOf(const Player& player) {
  std::vector<CharacterInfo> list;
  for (const Character& each : player.Characters()) list.push_back({each.id, each.name});
  return list;
}

TextMap GetTitleData(OperationContext& call, const request::GetTitleData& get) {
  return TitleData(call, get.keys);
}

CombinedInfo GetCombinedInfo(OperationContext& call, const request::GetCombinedInfo& get) {
  return CombinedInfoOf(call, get.info);
}

TextMap GetUserData(OperationContext& call, const request::GetUserData& get) {
  return call.caller.UserData().Texts(get.keys);
}

TextMap GetReadOnlyData(OperationContext& call, const request::GetReadOnlyData& get) {
  return call.caller.ReadOnlyData().Texts(get.keys);
}

PlayerInventory GetInventory(OperationContext& call, const request::GetInventory&) {
  return InventoryOf(call.caller);
}

std::vector<CharacterInfo> GetCharacters(OperationContext& call, const request::GetCharacters&) {
  return CharactersOf(call.caller);
}

TextMap GetCharacterData(OperationContext& call, const request::GetCharacterData& get) {
  // The character is looked up through the caller, not in the store at large, so the id is taken
  // as one of the caller's own.
  return call.caller.CharacterWithId(get.characterId).data.Texts();
}

NoResult UpdateUserData(OperationContext& call, const request::UpdateUserData& update) {
  // Bounds the work of one request before anything is touched: 40 values and 30 removals make 70
  // and are refused, even if fewer keys would be left in the end.
  Require(Count(update.values) + Count(update.keysToRemove) <= kMaxUserDataKeys,
          "That is too many keys.", LimitReached);
  const DataBag data = call.caller.UserData();
  for (const auto& [key, value] : update.values) {
    CheckWritable(key);
    Require(value.size() <= kMaxValueBytes, "A value is too long.", LimitReached);
    data.SetText(key, value);
  }
  // Removals follow the writes, so a key that stands in both lists ends up removed.
  for (const std::string& key : update.keysToRemove) {
    CheckWritable(key);
    data.Remove(key);
  }
  // Counted only after the removals, so a player with 64 keys can still swap one: a new key makes
  // 65, the removal makes 64 again, and the update passes.
  Require(data.Size() <= kMaxUserDataKeys, "That is too many keys.", LimitReached);
  const Holdings held = call.caller.Stored();
  // Change takes a difference, not a total. With 1000 bytes on record and 1400 now it is given
  // 400; when the data has shrunk, the difference is negative and room is given back.
  held.Change(kUserDataAllowance, data.Bytes() - held.Of(kUserDataAllowance));
  // Runs last, when the new value has been written and has passed every limit.
  if (update.values.contains("SpecialOffers")) NoteSpecialOffersBegun(call);
  return {};
}

std::string WritePlayerEvent(OperationContext& call, const request::WritePlayerEvent& event) {
  Require(!event.name.empty() && event.name.size() <= kMaxNameBytes, "That is no event name.");
  // The body is measured as the JSON text it serialises to, so names, quotes and brackets count
  // towards the 8192 bytes.
  Require(JsonText(event.body).size() <= kMaxEventBytes, "The event is too large.", LimitReached);
  // An empty result means that there was no room. Here that refuses the request, because the event
  // is all it asks for, whereas ExecuteFunction lets its call stand.
  std::optional<std::string> eventId = call.caller.RecordEvent(event.name, event.body);
  Require(eventId.has_value(),
          "The accounts made at this address hold all the events that they may.", LimitReached);
  return std::move(*eventId);
}

}  // namespace

// Shared by GetCombinedInfo and every sign-in, hence outside the unnamed namespace. It reads
// call.caller, which a sign-in must therefore have set before. Parts that were not asked for keep
// their defaults, and only the player's id is always there.
CombinedInfo CombinedInfoOf(const CallContext& call, const CombinedInfoParams& wanted) {
  const Player& player = call.caller;
  CombinedInfo info{player.Id()};
  if (wanted.accountInfo) info.accountInfo = player.Account();
  if (wanted.inventory) info.inventory = InventoryOf(player);
  if (wanted.userData) info.userData = player.UserData().Texts();
  if (wanted.readOnlyData) info.readOnlyData = player.ReadOnlyData().Texts();
  if (wanted.characterList) info.characterList = CharactersOf(player);
  if (wanted.statistics) info.statistics = player.Statistics();
  if (wanted.titleData) info.titleData = TitleData(call, wanted.titleDataKeys);
  return info;
}

void AddPlayerDataOperations(OperationTable& table) {
  table.Add(GetTitleData);
  table.Add(GetCombinedInfo);
  table.Add(GetUserData);
  table.Add(GetReadOnlyData);
  table.Add(GetInventory);
  table.Add(GetCharacters);
  table.Add(GetCharacterData);
  table.Add(UpdateUserData);
  table.Add(WritePlayerEvent);
}

}  // namespace sb
