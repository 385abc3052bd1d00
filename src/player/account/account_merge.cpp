/*
 * Vets the answer to a sign-in and spreads it over the player's profile. IsCompleteConnection
 * works on the raw JSON and has to pass first, because MergeAccount reads leniently and would fill
 * gaps with defaults. MergeAccount then joins the connection with the downloaded user info into
 * one OnlinePlayerData, overlays the read-only values, and hands the result to the steps for user
 * data, offers, inventory and currencies. The steps share the profile and that record, and later
 * ones use what earlier ones have set, so their order matters.
 */
#include "player/account/account_merge.h"

#include <algorithm>

#include "base/log.h"
#include "meta/achievements/achievements.h"
#include "meta/mines/online_mine_data.h"
#include "meta/shop/shop_database.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "protocol/records/connection_result.h"

namespace sb {
namespace {

// An optional key that cannot be read keeps its default.
ConnectionResult ReadConnection(const Json& connection) {
  // Fields hands the lambda each key with its field, and the field's own type T decides how the
  // value is read. A null counts as a missing key, so "Data": null leaves Data at its default.
  ConnectionResult result;
  result.Fields([&]<class T>(std::string_view key, T& field) {
    const auto member = connection.find(key);
    if (member == connection.end() || member->is_null()) return;
    if (std::optional<T> value = TryFromJson<T>(*member)) {
      field = std::move(*value);
    } else {
      Log::Warning("The connection's {} cannot be read", key);
    }
  });
  return result;
}

OnlinePlayerData OnlineDataOf(ConnectionResult connection, const CombinedInfo& info) {
  // Inserting does not overwrite: for a key that is in both places, the connection's value stays
  // and the one from the user info is dropped.
  connection.Data.insert(info.userData.begin(), info.userData.end());
  return {.PackBoxes = std::move(connection.PackBoxes),
          .Inventory = info.inventory,
          .Data = std::move(connection.Data),
          .Events = std::move(connection.Events),
          .ActiveExpansions = connection.ActiveExpansions,
          .VersionValid = connection.VersionValid,
          .Promotions = std::move(connection.Promotions),
          .News = std::move(connection.NewsGeneral),
          .BalanceNews = std::move(connection.NewsBalance),
          .LastMessageReadTime = connection.LastMessageReadTime,
          .NewRating = connection.NewRating,
          .SeasonData = std::move(connection.CurrentSeason)};
}

void ReadListedBoxes(OnlinePlayerData& online, const StoredValues& readOnly) {
  const auto keys = readOnly.Get<std::vector<std::string>>("packBoxDataKeys");
  if (!keys) return;
  // Without a list, or with one that is too long, the boxes that came with the connection stay.
  if (keys->size() > kMaxPackBoxes) {
    return Log::Warning("The account lists {} boxes of packs", keys->size());
  }
  // From here the list replaces the connection's boxes. A key whose box is missing or cannot be
  // read is left out, so three keys may give two boxes.
  online.PackBoxes.clear();
  for (const std::string& key : *keys) {
    if (auto box = readOnly.Get<PackBoxData>(key)) online.PackBoxes.push_back(std::move(*box));
  }
}

Achievements::Ranks ReadAchievements(const StoredValues& readOnly) {
  const auto claims = readOnly.Get<std::vector<AchievementOnlineData>>("AchievementsData");
  // Without claims the ranks start afresh, and the device's own are not kept. If an id is listed
  // twice, its last rank counts.
  if (!claims) return Achievements::CreateAchievementsData();
  Achievements::Ranks ranks;
  for (const AchievementOnlineData& claim : *claims) ranks[claim.id] = claim.rank;
  return ranks;
}

void MergeReadOnlyData(PlayerProfile& profile, OnlinePlayerData& online,
                       const StoredValues& readOnly) {
  ReadListedBoxes(online, readOnly);
  profile.achievementsData = ReadAchievements(readOnly);
  if (auto gifts = readOnly.Players("PendingReferralGifts")) online.PendingReferralGifts = gifts;
  readOnly.Read("LastSeasonPlayed", profile.lastSeasonPlayed);
  readOnly.Read("LastSeasonLogin", profile.lastSeasonLogin);
  readOnly.Read("post_count", profile.forumPostCount);
  readOnly.Read("currentClosedDeck", profile.currentClosedDeck);
  readOnly.Read("HighestPosition", profile.onlineHighestPosition);
  readOnly.Read("LegendPoints", profile.legendPoints);
  // Unlike its neighbours, this value does not keep the device's one when the key is missing. It
  // falls back to the current rating, which must therefore be up to date: with a rating of 1500
  // and no key, the maximum becomes 1500.
  profile.maxRating = readOnly.Get<int>("MaxRating").value_or(profile.currentEloRating);
  readOnly.Read("ArenaMaxWins", profile.arenaMaxWins);
  readOnly.Read("ArenaRuns", profile.arenaRuns);
  readOnly.Read("LastTimeQuestCancelled", profile.lastTimeQuestCancel);
  readOnly.Read("DailyLimits", profile.dailyLimits);
}

void MergeCurrencies(PlayerProfile& profile, const std::map<std::string, int>& currencies) {
  // A currency that is not listed keeps its amount, while a listed 0 replaces it. The counters are
  // synced in both cases.
  if (currencies.contains(kGemsCurrency)) profile.playerGems = currencies.at(kGemsCurrency);
  if (currencies.contains(kGoldCurrency)) profile.playerGold = currencies.at(kGoldCurrency);
  profile.SyncGemCounters();
  profile.SyncGoldCounters();
}

}  // namespace

// Boxes that no back end sends: more than there are kinds of pack, or one that holds more packs
// than a stack does. Such a connection is no answer at all, and nothing of it is kept.
bool ClaimsImpossibleBoxes(const Json& connection) {
  const auto boxes = connection.find("PackBoxes");
  if (boxes == connection.end() || !boxes->is_array()) return false;
  const auto impossible = [](const Json& box) {
    const auto packs = box.is_object() ? box.find("packsUnopened") : box.end();
    // The count is compared as a double, so a number too large for an int is still caught instead
    // of wrapping round. Both 0 and kMaxStackUses itself are allowed.
    return packs != box.end() && packs->is_number() &&
           (packs->get<double>() < 0 || packs->get<double>() > kMaxStackUses);
  };
  // The number of boxes is tested first, so an overlong list is refused without looking into its
  // boxes.
  if (boxes->size() <= kMaxPackBoxes && std::ranges::none_of(*boxes, impossible)) return false;
  Log::Warning("The connection claims {} boxes, or a box of more packs than a stack holds",
               boxes->size());
  return true;
}

bool IsCompleteConnection(const Json& connection) {
  if (ClaimsImpossibleBoxes(connection)) return false;
  const auto has = [&](const char* key, bool (Json::*isRightKind)() const noexcept) {
    // The key must be known to exist before the lookup, since operator[] on a const Json has no
    // defined result for a missing key.
    return connection.contains(key) && (connection[key].*isRightKind)();
  };
  // "Data" may be null but not absent. The rating must be written as an integer: 1500 passes,
  // 1500.0 does not.
  return (has("Data", &Json::is_object) || has("Data", &Json::is_null)) &&
         has("NewRating", &Json::is_number_integer) && has("VersionValid", &Json::is_boolean) &&
         has("ActiveExpansions", &Json::is_number_integer);
}

void MergeAccount(PlayerDataManager& playerData, const Json& connectionJson) {
  // The manager's fullUserInfo must be set by now, as it is dereferenced unchecked.
  const ConnectionResult connection = ReadConnection(connectionJson);
  const CombinedInfo& info = *playerData.fullUserInfo;
  playerData.hasDownloadUserData = true;
  // OnlineDataOf takes its connection by value and empties that copy, so the fields read from
  // connection below are still whole.
  playerData.onlinePlayerData = std::make_shared<OnlinePlayerData>(OnlineDataOf(connection, info));
  OnlinePlayerData& online = *playerData.onlinePlayerData;

  // Has to come before MergeReadOnlyData, which takes this rating when no maximum is stored.
  playerData.currentEloRating = connection.NewRating;
  playerData.dailyStore = connection.DailyStore.value_or(playerData.dailyStore);
  playerData.adSettings = connection.AdSettings;
  playerData.connectionSettings = connection.ConnectionSettings;
  playerData.activePromotions = connection.Promotions;

  MergeReadOnlyData(playerData, online, StoredValues(info.readOnlyData));
  LoadOnlineData(playerData, online);
  playerData.shopDatabase->LoadSpecialOffers(online);
  DeserializeInventory(playerData, online.Inventory.items);
  MergeCurrencies(playerData, online.Inventory.currencies);

  // Only after the inventory has been merged does availableMines hold the downloaded mines.
  if (!playerData.availableMines.empty()) playerData.RegisterNotifications();
  playerData.SortMines();
}

}  // namespace sb
