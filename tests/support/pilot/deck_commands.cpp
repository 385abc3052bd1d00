/*
 * Refills the current player's deck in place, in the order of the game's card list, until it holds
 * thirty cards or the list ends. The player's data and deck must exist already, so a script has to
 * get that far first.
 */
#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/model/raw_card_script.h"
#include "player/player_data_manager.h"
#include "support/pilot/pilot.h"

namespace sb {
namespace {

constexpr int kDeckSize = 30;

// A deck of thirty different cards has the longest list and the narrowest tiles.
void VariedDeck(Pilot&, PilotArguments&) {
  PlayerDataManager* playerData = PlayerDataManager::singletonManager;
  if (!playerData || !playerData->currentPlayerDeck()) throw RigError("There is no deck yet");
  CardDeck& deck = *playerData->currentPlayerDeck();
  const CardArmy army = deck.deckHero->cardArmy;
  deck.cardLibrary.clear();
  for (const RawCardScript* card : GameContent::Get().AllCards()) {
    // Heroes and their skills are no deck cards; of the rest, the deck hero's army and the neutral
    // cards qualify.
    if (card->IsHeroSkill() || card->cardType == CardTypeOptions::hero) continue;
    if (card->cardArmy != army && card->cardArmy != CardArmy::Neutral) continue;
    deck.cardLibrary.push_back(card);
    if (deck.CardCount() == kDeckSize) break;
  }
}

const PilotCommand kVariedDeck("varied-deck", "",
                               "Fill the current deck with thirty different cards, on the device",
                               VariedDeck);

}  // namespace
}  // namespace sb
