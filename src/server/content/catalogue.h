// What can be bought and what can be opened. The built-in operations check the price, take the
// gems and use up the container; the catalogue says what the player gets.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/backend_types.h"

namespace sb {

struct CallContext;

struct Catalogue {
  static constexpr std::string_view kVersion = "2";
  static constexpr char kMainStore[] = "MainStore";
  static constexpr char kDailyStore[] = "DailyStore";

  // Hands the goods to the caller and lists them. It may refuse, which undoes the payment too.
  using Delivery = std::function<std::vector<InventoryItem>(CallContext& call)>;

  struct Offer {
    std::string itemId;
    int gemsPrice = 0;
    Delivery deliver;
  };
  // What a store offers this caller at this moment.
  using Shelf = std::function<std::vector<Offer>(CallContext& call)>;

  // By store id. The empty id holds what is bought outside any store.
  std::map<std::string, Shelf> stores;
  // By the container's item id.
  std::map<std::string, Delivery> containers;
};

// From content/shop.
Catalogue AuthoredCatalogue();

}  // namespace sb
