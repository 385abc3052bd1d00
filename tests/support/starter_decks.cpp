/*
 * Copies each authored prebuilt deck except the common one, and tops the copy up from the common
 * deck in its order.
 */
#include "support/starter_decks.h"

#include "base/math.h"
#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"

namespace sb {

std::vector<PrebuiltDeck> StarterDecks() {
  const PrebuiltDeck* common = GameContent::Get().FindDeck("starter_common");
  std::vector<PrebuiltDeck> decks;
  for (const PrebuiltDeck* authored : GameContent::Get().Decks("prebuilt").deckCollection) {
    if (authored == common) continue;
    auto& cards = decks.emplace_back(*authored).cardLibrary;
    for (const RawCardScript* card : common->cardLibrary) {
      // A deck two cards short takes the first two common cards; a full one takes none.
      if (Count(cards) < GameStaticData::deckSize) cards.push_back(card);
    }
  }
  return decks;
}

}  // namespace sb
