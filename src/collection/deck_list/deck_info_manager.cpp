/*
 * Works out a deck's totals and shows them in labels and mana bars. Everything is counted over the
 * card library, where each copy is its own element, so two copies of a card count twice in the
 * figures, the gold and the curve.
 */
#include "collection/deck_list/deck_info_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/decks/card_deck.h"
#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/widgets/click_navigation.h"

namespace sb {
namespace {

int GoldValue(const CardDeck& deck) {
  int gold = 0;
  for (const RawCardScript* card : deck.cardLibrary) {
    gold += GameStaticData::cardBuyValue.at(card->cardRarity);
  }
  return gold;
}

}  // namespace

void ManaCounter::showCardNumber(int number) {
  for (int i = 0; i < std::ssize(buildingBlocks); ++i) buildingBlocks[i]->SetActive(i < number);
  cardCount->SetText(std::to_string(number));
  // Beyond a full bar the drop stays at zero: the number keeps its top place and still tells the
  // true count.
  cardCount->SetLocalPosition(countStartPos -
                              Vec2(0, std::max(0, kFullBar - number) * verticalOffset));
}

void DeckInfoManager::DisplayDeckInfo(const CardDeck& deck, bool preventDeleting) {
  const CardDeck::Cards& cards = deck.cardLibrary;
  deckName->SetPlainText(DisplayedDeckName(deck));
  minionCounter->SetText(fmt::format("{} {}",
                                     std::ranges::count_if(cards, &RawCardScript::IsMinion),
                                     Translate("MenuDeck/HUD/DeckDescription/Minions")));
  spellCounter->SetText(fmt::format("{} {}", std::ranges::count_if(cards, &RawCardScript::IsSpell),
                                    Translate("MenuDeck/HUD/DeckDescription/Spells")));
  goldValueCounter->SetText(std::to_string(GoldValue(deck)));

  const int bars = std::ssize(manaCounterArray);
  for (int bar = 0; bar < bars; ++bar) {
    // Costs outside the range go to the end bars, so a card of cost 0 counts in the first. The
    // card's own cost is used, without the second army's surcharge that the deck list adds.
    manaCounterArray[bar]->showCardNumber(std::ranges::count_if(
        cards, [&](const auto* card) { return std::clamp(card->manaCost, 1, bars) == bar + 1; }));
  }
  // A summary may have no delete button.
  if (deleteDeckButton) deleteDeckButton->SetPressedState(preventDeleting);
}

}  // namespace sb
