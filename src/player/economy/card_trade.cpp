/*
 * Trades cards for gold, one at a time or in bulk. Each trade asks the back end first and changes
 * the gold and the collection only after a successful answer, so a failed call leaves both as they
 * were. The gold moved is the amount in the answer.
 */
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/shop_calls.h"

namespace sb {

// The price depends on rarity alone, and a rarity missing from the table makes at throw.
bool PlayerDataManager::CanBeBought(const RawCardScript* card) const {
  return playerGold >= GameStaticData::cardBuyValue.at(card->cardRarity);
}

void PlayerDataManager::BuyCard(const RawCardScript* card, Completion done) {
  // Too little gold fails with an empty error, while being offline gives the connection error.
  // Gold is tested first, so it decides when both apply.
  if (!CanBeBought(card)) return done(false, {});
  if (!IsLoggedIn()) return done(false, GetConnectionError());
  const auto apply = [=, this](GoldMoved charged) {
    // Uses the amount charged by the back end; the local price served only for the test above.
    playerGold = MovedBalance(playerGold, -std::int64_t{charged.Gold});
    ownedCardsCollection.AddCard(card, false);
    SavePlayerData();
    gameAnalytics->SendGoldTransaction(-charged.Gold, playerGold, false, card->cardName);
    done(true, {});
  };
  CallForResult<GoldMoved>(this, FunctionCall("buyCard", SingleCardArgs{card->uniqueId}), apply,
                           FailsQuietly(done), Fails(done));
}

void PlayerDataManager::SellCard(const RawCardScript* card, Completion done) {
  if (!IsLoggedIn()) return done(false, GetConnectionError());
  const auto apply = [=, this](GoldMoved earned) {
    playerGold = MovedBalance(playerGold, earned.Gold);
    ownedCardsCollection.RemoveCard(card);
    gameAnalytics->SendGoldTransaction(earned.Gold, playerGold, false, card->cardName);
    SavePlayerData();
    done(true, {});
  };
  CallForResult<GoldMoved>(this, FunctionCall("sellCard", SingleCardArgs{card->uniqueId}), apply,
                           FailsQuietly(done), Fails(done));
}

// With savePlayerData false the sale is applied in memory and saving is left to the caller.
void PlayerDataManager::SellBulkCard(const std::map<std::string, int>& copiesByCard,
                                     Completion done, bool savePlayerData) {
  if (!IsLoggedIn()) return done(false, GetConnectionError());
  const auto apply = [=, this](GoldMoved earned) {
    // The lambda holds its own copy of the map, so the caller's may be gone by now.
    for (const auto& [cardId, copies] : copiesByCard)
      ownedCardsCollection.RemoveCard(cardId, copies);
    playerGold = MovedBalance(playerGold, earned.Gold);
    // A bulk sale covers several cards, so no single card name is given.
    gameAnalytics->SendGoldTransaction(earned.Gold, playerGold, true, "");
    if (savePlayerData) SavePlayerData();
    done(true, {});
  };
  CallForResult<GoldMoved>(this, FunctionCall("sellCard", BulkSaleArgs{copiesByCard}), apply,
                           FailsQuietly(done), Fails(done));
}

}  // namespace sb
