// Making the cards of a battle, and stacking and shuffling its two decks.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/deck_manager.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

// Neutral on either side rules it out: a neutral warlord has no mercenaries, and a neutral card is
// never one.
bool IsMercenary(const RawCardScript& card, CardArmy mainArmy) {
  return mainArmy != CardArmy::Neutral && card.cardArmy != CardArmy::Neutral &&
         card.cardArmy != mainArmy;
}

CardEffectPtr MercenaryCost(CardScript* card) {
  auto effect = std::make_shared<CardEffect>();
  effect->buffType = BuffType::changeCost;
  effect->costChange = GameStaticData::secondArmyExtraCost;
  effect->enchantingCard = card;
  effect->doNotStack = true;
  effect->effectText = "Mercenary";
  effect->triggerEnchantAnim = false;
  return effect;
}

void ShowOnlyTheTop(const CardList& deck) {
  // An empty deck is fine, since front() is only read inside the loop.
  for (CardScript* card : deck) card->SetActive(card == deck.front());
}

}  // namespace

CardScript* BattleManager::CreateCard(const RawCardScript* rawCardData, bool isPlayer,
                                      bool setImage) {
  CardScript* card = BuildBattleCard(node, this);
  card->SetActive(false);
  card->SetRawCardData(rawCardData, setImage);
  // That side's warlord must already be in place, because the card takes its army from it.
  card->CardSetup(isPlayer, GetHero(isPlayer)->rawCardData->cardArmy);
  // One counter serves both sides, so a card's number depends on the order in which all cards are
  // created.
  card->uniqueInGameID = cardUniqueIDCounter++;
  return card;
}

void BattleManager::CreateDeck(const std::vector<const RawCardScript*>& cardList, bool isPlayer,
                               bool ignoreMercs) {
  CardList& deck = GetDeck(isPlayer);
  // The old cards are switched off before the list forgets them, or they would remain visible.
  for (CardScript* card : deck) card->SetActive(false);
  deck.clear();

  Node* pile = GetDeckManager(isPlayer)->node;
  const CardArmy mainArmy = GetHero(isPlayer)->rawCardData->cardArmy;
  for (const RawCardScript* definition : cardList) {
    CardScript* card = CreateCard(definition, isPlayer, false);
    card->node->SetParent(pile);
    // Counts down from the top card, using the deck's size before this card is added. With a
    // deckSize of 30, the first card gets 29 and the second 28; a 31st would get -1.
    card->SetAsDeck(pile->WorldPosition(), globalVars.deckCardScale,
                    globalVars.deckSize - 1 - Count(deck));
    if (!ignoreMercs && IsMercenary(*definition, mainArmy))
      Start(card->AddEffect(MercenaryCost(card)));
    deck.push_back(card);
  }
  ShowOnlyTheTop(deck);
}

void BattleManager::ShuffleDeck(bool isPlayer) {
  CardList& deck = GetDeck(isPlayer);
  CardList shuffled;
  // Builds a new list because the indices refer to the old order: for cards A, B, C, the order 2,
  // 0, 1 gives C, A, B.
  for (const int index : sharedRandom.GetRandomOrder(Count(deck))) shuffled.push_back(deck[index]);
  deck = std::move(shuffled);
  ShowOnlyTheTop(deck);
}

CardScript* BattleManager::GetMulliganCard(bool isPlayer) {
  CardList& deck = GetDeck(isPlayer);
  if (deck.empty()) {
    Log::Error("The deck has too few cards for an opening hand");
    return nullptr;
  }

  CardScript* top = deck.front();
  deck.erase(deck.begin());
  top->SetActive(true);
  // The next card was hidden under the old top and now has to show as the pile's face.
  if (!deck.empty()) deck.front()->SetActive(true);
  return top;
}

}  // namespace sb
