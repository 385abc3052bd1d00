/*
 * Opens a card in large, buys and sells single copies of it, and sells all spare copies in bulk.
 * BigDisplayCard stores the card in cardDisplayed, and the later trades act on that. Each trade
 * starts the overlay's spinner, asks the player data, and ends in FinishTrade, which stops the
 * spinner and redraws the album, the gold and the offers, whether it went well or not. A bulk sale
 * goes out in small batches, each started by the answer to the one before.
 */
#include <algorithm>
#include <cstdint>
#include <map>

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "collection/album/card_album_manager.h"
#include "collection/album/display_card.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/engine.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "meta/shop/gem_counter.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr int kCopiesPerCall = 6;
constexpr float kSecondsBetweenCalls = 0.4f;
constexpr float kEnlargeSeconds = 0.2f;
constexpr float kSparePopupSeconds = 0.2f;
constexpr float kMessageSeconds = 0.3f;

// Each entry counts the copies beyond those that a deck can hold.
std::vector<OwnedCard> GetSpareCards(const FullOwnedCardCollection& collection) {
  std::vector<OwnedCard> spares;
  for (const OwnedCard& entry : collection.ownedCards) {
    // If the limit were 3, an entry of 5 copies would give 2 spares.
    const int spare = entry.numberOfCopies - GameStaticData::maxCardsCopiesInDeck;
    if (spare > 0 && entry.cardScript->sellable)
      spares.emplace_back(entry.cardScript, spare, false);
  }
  return spares;
}

// A collection may hold more spares than an int can count or price.
std::int64_t GetSpareCardsPrice(const std::vector<OwnedCard>& spares) {
  std::int64_t gold = 0;
  for (const OwnedCard& spare : spares) {
    gold += std::int64_t{spare.numberOfCopies} *
            GameStaticData::cardSellValue.at(spare.cardScript->cardRarity);
  }
  return gold;
}

// What one call sells, and whether that leaves no spares behind.
struct SaleBatch {
  std::map<std::string, int> copiesByCard;
  bool finishedAllCards = true;
};

// With room for 6 and spares of 4 and 5, the batch takes 4 of the first and 2 of the second, and
// is marked unfinished. Cards met after the room has run out are not entered with 0 copies, but
// they still mark it unfinished.
SaleBatch GetFilteredSpareCardsToSell(const std::vector<OwnedCard>& spares, int room) {
  SaleBatch batch;
  for (const OwnedCard& spare : spares) {
    const int copies = std::min(spare.numberOfCopies, room);
    if (copies > 0) batch.copiesByCard[spare.cardScript->uniqueId] = copies;
    if (copies < spare.numberOfCopies) batch.finishedAllCards = false;
    room -= copies;
  }
  return batch;
}

}  // namespace

void CardsMenuManager::BigDisplayCard(AlbumCard* card) {
  if (popupOpenFlag || showingTipsFlag) return;
  cardDisplayed = card->rawCardData;
  PlaySound(DeckSounds::SelectItem);
  Start(OpenBigDisplay(card));
}

Routine CardsMenuManager::OpenBigDisplay(AlbumCard* card) {
  co_await NextFrame();
  auto& owned = playerData->ownedCardsCollection.ownedCards;
  // A card that is not owned has no entry here, as the album can show those too.
  const auto entry = std::ranges::find(owned, cardDisplayed, &OwnedCard::cardScript);
  if (entry != owned.end()) entry->isNewCard = false;
  cardDisplayed->isNew = false;
  card->newText->SetActive(false);

  menuShade->SwitchShade(true, true);
  // The definition has to be set before ShowTradeOffers, which reads rarity, pack and army from
  // it.
  bigCardDisplay->SetRawCardData(cardDisplayed, GameContent::Get().cardSprites, 0);
  ShowTradeOffers();
  Node* detail = bigCardDisplay->node;
  detail->SetActive(true);
  // Closing does not stop the tweens, so a card reopened within 0.2 seconds could still be moving.
  // They are ended before it is put back at the clicked slot.
  detail->KillTweens();
  detail->SetScale(1);
  detail->SetWorldPosition(card->node->WorldPosition());
  detail->MoveTo(bigDisplayCardPos, kEnlargeSeconds);
  detail->ScaleTo(bigDisplayCardSize, kEnlargeSeconds);
}

void CardsMenuManager::ClickCloseBigDisplay() {
  menuShade->SwitchShade(false, false);
  bigCardDisplay->SetActive(false);
}

// Without a login the enlarged card shows a text in place of the trade buttons.
bool CardsMenuManager::CanAllowCrafting() const { return playerData->IsLoggedIn(); }

void CardsMenuManager::ShowTradeOffers() {
  bigCardDisplay->DisplayFlavorText(playerData->ownedCardsCollection.GetOwnedCopies(cardDisplayed),
                                    CanAllowCrafting());
}

void CardsMenuManager::RefreshMenuData() {
  // The two amounts differ only when there is a change to show. The counter gets both before they
  // are synced.
  if (playerData->tempPlayerGold == playerData->playerGold) return;
  goldCounter->UpdateGemCounter(playerData->tempPlayerGold, playerData->playerGold);
  playerData->SyncGoldCounters();
}

void CardsMenuManager::ClickSellCard() {
  Overlay()->StartSpinning();
  playerData->SellCard(cardDisplayed, Guarded(this, [this](bool ok, const BackendError& error) {
                         if (!FinishTrade(ok, error)) return;
                         PlaySound(DeckSounds::SellCard);
                         bigCardDisplay->PlayCardSellAnim();
                       }));
}

void CardsMenuManager::ClickBuyCard() {
  Overlay()->StartSpinning();
  playerData->BuyCard(cardDisplayed, Guarded(this, [this](bool ok, const BackendError& error) {
                        if (!FinishTrade(ok, error)) return;
                        PlaySound(DeckSounds::BuyCard);
                        bigCardDisplay->PlayCardBuyAnim();
                      }));
}

// Shows the collection and the gold as they now are, and gives `ok` back.
bool CardsMenuManager::FinishTrade(bool ok, const BackendError& error) {
  Overlay()->StopSpinning();
  cardAlbum->UpdateCardsToBrowse();
  RefreshMenuData();
  // A bulk sale ends here as well, and then the enlarged card may be closed.
  if (bigCardDisplay->IsActive()) ShowTradeOffers();
  if (error) ShowTradeError(error);
  return ok;
}

void CardsMenuManager::ShowTradeError(const BackendError& error) {
  Log::Warning("A trade failed: {}", error.message);
  Start(messagePopup->OpenPopup(kMessageSeconds));
  messagePopup->ShowMessage(GameStaticData::GetLocalizedBackendError(error.code),
                            [this](bool) { Start(messagePopup->ClosePopup(kMessageSeconds)); });
}

void CardsMenuManager::ClickOpenSparePopup() {
  // The flag stays set for as long as the popup is open, not just while it moves.
  animFlag = true;
  Start(sellSparePopup->OpenPopup(kSparePopupSeconds));
  ShowSpareCards();
}

void CardsMenuManager::ClickCloseSparePopup() {
  Start(sellSparePopup->ClosePopup(kSparePopupSeconds));
  animFlag = false;
}

void CardsMenuManager::ShowSpareCards() {
  const std::vector<OwnedCard> spares = GetSpareCards(playerData->ownedCardsCollection);
  sellSpareGoldText->SetText(std::to_string(GetSpareCardsPrice(spares)));
  // Text i counts the spares of rarity i + 1, so rarity 0 has no text, though the total price
  // takes in every spare.
  for (int i = 0; i < std::ssize(spareRarityTexts); ++i) {
    std::int64_t copies = 0;
    for (const OwnedCard& spare : spares) {
      if (spare.cardScript->cardRarity == i + 1) copies += spare.numberOfCopies;
    }
    spareRarityTexts[i]->SetText(std::to_string(copies));
  }
}

void CardsMenuManager::ClickSellAllSpare() {
  Overlay()->StartSpinning(true, true, false);
  Start(SellSpareCardsRecursive(kCopiesPerCall));
}

// Sells one batch and lets its answer start the next. The spares are counted afresh each time, so
// the collection must already lack the sold copies when the answer comes, or they would be offered
// again. With 14 spare copies and 6 to a call, the batches are 6, 6 and 2, and the third is the
// last.
Routine CardsMenuManager::SellSpareCardsRecursive(int copiesPerCall) {
  const SaleBatch batch =
      GetFilteredSpareCardsToSell(GetSpareCards(playerData->ownedCardsCollection), copiesPerCall);
  co_await Seconds(kSecondsBetweenCalls);
  // With nothing to sell no call is made, but the sale must still be finished, or the spinner
  // would go on turning.
  if (batch.copiesByCard.empty()) co_return FinishSellingBulk(true, {});

  const bool isLast = batch.finishedAllCards;
  // Everything is captured by value, because the routine may have ended, and its locals with it,
  // by the time the answer arrives.
  const auto onSold = [=, this](bool ok, const BackendError& error) {
    if (!ok || isLast) return FinishSellingBulk(ok, error);
    Start(SellSpareCardsRecursive(copiesPerCall));
  };
  playerData->SellBulkCard(batch.copiesByCard, Guarded(this, onSold), isLast);
}

void CardsMenuManager::FinishSellingBulk(bool ok, const BackendError& error) {
  // The batches before a failed one stay sold.
  if (!ok) playerData->SavePlayerData();
  // The popup's counts are refreshed after a failure too, since earlier batches may have lowered
  // them.
  ShowSpareCards();
  if (FinishTrade(ok, error)) PlaySound(DeckSounds::SellBulk);
}

}  // namespace sb
