/*
 * Runs the reveal of a pack from dealing to clearing away. DisplayNewCards deals one card to each
 * slot and then waits while the cards report back through RevealedOneCard, whether pressed by the
 * player or by AutoRevealCards. The rarity effects started on the way are kept in activeAnims
 * until RecallNewCards destroys them.
 */
#include "collection/reveal/new_cards_manager.h"

#include <algorithm>

#include "base/log.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/reveal/new_card_bought.h"
#include "engine/draw/effect.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/player_data_manager.h"

namespace sb {

Routine NewCardsManager::DisplayNewCards(std::vector<const RawCardScript*> newCards, Vec2 startPos,
                                         CardArmy army) {
  const int slots = Count(newCardSlots);
  if (Count(newCards) != slots) {
    Log::Error("There are {} new cards for {} slots", newCards.size(), slots);
    if (Count(newCards) < slots) co_return;
    // Rarest first, so the cards beyond the last slot are the most common: 7 cards for 5 slots
    // lose the two lowest rarities.
    std::ranges::stable_sort(newCards, std::greater(), &RawCardScript::cardRarity);
  }
  manager->PlaySound(ShopSounds::BoosterCardReveal);
  for (int slot = 0; slot < slots; ++slot) Deal(slot, newCards[slot], startPos, army);
  // Resetting after the deal loses no count, because a card cannot be turned over before it lands.
  cardsRevealed = 0;
  while (cardsRevealed < slots) co_await Seconds(0.2f);
}

void NewCardsManager::Deal(int slot, const RawCardScript* card, Vec2 startPos, CardArmy army) {
  const CardSprites& sprites = GameContent::Get().cardSprites;
  NewCardBought* face = newCardSlots[slot];
  face->SetActive(true);
  face->SetRawCardData(card, sprites, 0);
  face->SetCardBack(cardBack, sprites.GetArmyIconSprite(army));
  // The label is allowed with 0 or 1 owned copies and ruled out from 2. The card reads this when
  // its front is shown, where it must also be marked as new.
  face->newCardLabelVisible = manager->playerData->ownedCardsCollection.GetOwnedCopies(card) < 2;
  face->InitialSetup(this, startPos, targetPos.at(slot), timeToDraw);
}

bool NewCardsManager::AutoRevealCards() {
  bool any = false;
  for (NewCardBought* card : newCardSlots) {
    // Cards still in flight or already pressed are passed over, so a false result can also mean
    // that they have yet to land.
    if (!card->IsClickable()) continue;
    card->OnPointerPress();
    any = true;
  }
  return any;
}

void NewCardsManager::RecallNewCards() {
  for (NewCardBought* card : newCardSlots) card->RecallCard(startReference, timeToDraw / 2);
  manager->PlaySound(ShopSounds::BoosterRecallCards);
  KillRarityAnims();
}

void NewCardsManager::HideNewCards() {
  for (NewCardBought* card : newCardSlots) card->SetActive(false);
}

void NewCardsManager::PlayRarityAnim(Vec2 position, int rarity) {
  const auto play = [&](Effect effect, ShopSounds sound) {
    activeAnims.emplace_back(SpawnEffect(effect, position, node));
    manager->PlaySound(sound);
  };
  // Other rarities get neither effect nor sound from here.
  if (rarity == 2) play(rareAnim, ShopSounds::RevealCardRare);
  if (rarity == 3) play(epicAnim, ShopSounds::RevealCardEpic);
  if (rarity == 4) play(legendAnim, ShopSounds::RevealCardLegendary);
}

void NewCardsManager::KillRarityAnims() {
  for (const Ref<Node>& effect : std::exchange(activeAnims, {})) {
    // An effect may be gone before the recall, which leaves its reference empty.
    if (effect) effect->Destroy();
  }
}

}  // namespace sb
