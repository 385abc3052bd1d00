// Everything the shop can sell or grant: the authored items, the back end's daily store and the
// special offers. The player-data manager owns it.
#pragma once

#include <functional>
#include <map>
#include <span>

#include "meta/shop/special_offer.h"

namespace sb {

class PlayerDataManager;
struct BackendError;
struct OnlinePlayerData;
struct StoreItem;

class ShopDatabase {
 public:
  ShopItemInstances boosters;
  ShopItemInstances gems;
  ShopItemInstances dailyItems;  // In the store's order.
  ShopItemInstances eventsEntrance;
  std::vector<SpecialOffer> specialOffers;  // Highest priority first.
  std::map<std::string, std::shared_ptr<ShopItemInstance>, std::less<>> allItems;

  void InitializeLocalData(PlayerDataManager& owner);
  // Without a store name the callback runs at once, with success.
  void DownloadOnlineContent(const std::string& storeName,
                             std::function<void(bool ok, const BackendError&)> callback);
  void SetDailyStore(std::span<const StoreItem> store);

  // The running offer of the highest priority, or null.
  SpecialOffer* GetActiveSpecialOffer();
  // Ends the offers that have run out.
  void UpdateSpecialOffer();
  // Saves the state of the offers with the account.
  void UpdateOffers();
  void LoadSpecialOffers(const OnlinePlayerData& profile);
  void OnPlayerRegister();
  void OnStartOffer(std::string_view offerId, bool showNotice);

 private:
  std::shared_ptr<ShopItemInstance> Register(const ShopItem& item);
  ShopItemInstances RegisterAll(const ShopItemCollection& items);
  std::shared_ptr<ShopItemInstance> FindOrRegister(const ShopItem& item);
  std::shared_ptr<ShopItemInstance> DailyItemFor(const std::string& itemId, int storePrice);
  SpecialOffer* FindOffer(std::string_view offerId);

  PlayerDataManager* playerData = nullptr;
};

}  // namespace sb
