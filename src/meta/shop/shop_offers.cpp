/*
 * Runs the special offers of the shop and keeps their state with the player's online data.
 * Starting an offer, or finding that one has run out, changes the SpecialOffer and then calls
 * UpdateOffers, which writes the whole list again. LoadSpecialOffers brings that list back, so the
 * offers must have been created by then.
 */
#include "base/json.h"
#include "base/log.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"
#include "player/services/game_analytics.h"

namespace sb {

constexpr char kOffersKey[] = "SpecialOffers";

SpecialOffer* ShopDatabase::GetActiveSpecialOffer() {
  for (SpecialOffer& offer : specialOffers) {
    // The list is sorted by priority, so the first match is the highest.
    if (offer.active && offer.available) return &offer;
  }
  return nullptr;
}

void ShopDatabase::UpdateSpecialOffer() {
  bool changed = false;
  // The |= calls EndIfRunOut on each offer, even after one has reported a change.
  for (SpecialOffer& offer : specialOffers) changed |= offer.EndIfRunOut();
  if (changed) UpdateOffers();
}

void ShopDatabase::UpdateOffers() {
  std::vector<SpecialOfferData> records;
  for (const SpecialOffer& offer : specialOffers) {
    // An idle offer needs no record, since inactive and available is how a new SpecialOffer
    // starts.
    const bool idle = !offer.active && offer.available;
    if (!idle) records.push_back({offer.id(), offer.startTicks(), offer.available});
  }
  playerData->UpdateOnlineUserData({{kOffersKey, JsonText(ToJson(records))}});
}

void ShopDatabase::LoadSpecialOffers(const OnlinePlayerData& profile) {
  const auto stored = profile.Data.find(kOffersKey);
  if (stored == profile.Data.end()) return;
  const auto records = TryFromJsonText<std::vector<SpecialOfferData>>(stored->second);
  if (!records) return Log::Error("The stored special offers cannot be read");

  bool changed = false;
  for (const SpecialOfferData& record : *records) {
    // A record whose offer no longer exists is skipped, and the next save drops it.
    if (SpecialOffer* offer = FindOffer(record.id)) changed |= offer->Load(record);
  }
  if (changed) UpdateOffers();
}

void ShopDatabase::OnPlayerRegister() { OnStartOffer("Welcome pack", true); }

void ShopDatabase::OnStartOffer(std::string_view offerId, bool showNotice) {
  SpecialOffer* offer = FindOffer(offerId);
  if (!offer) return;
  // Has to come before the save, which stores the new start time.
  offer->BeginOffer();
  playerData->gameAnalytics->SendSpecialOfferStarted(offer->id());
  if (showNotice) playerData->AddIngameNotification({IngameNotification::EType::TimedOffer});
  UpdateOffers();
}

SpecialOffer* ShopDatabase::FindOffer(std::string_view offerId) {
  const auto found = std::ranges::find(specialOffers, offerId, &SpecialOffer::id);
  return found == specialOffers.end() ? nullptr : &*found;
}

}  // namespace sb
