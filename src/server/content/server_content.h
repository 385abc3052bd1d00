// The back end's view of the content that it shares with the game: of cards and decks, only what
// its rules need. The game's loader is the one that checks these files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/records/card_army.h"
#include "protocol/records/card_kinds.h"
#include "server/content/catalogue.h"

namespace sb {

struct AbilityFacts {
  int minHeroLevel = 0;
  SB_FIELDS(minHeroLevel)
};

struct CardFacts {
  std::string uniqueId;
  CardTypeOptions cardType = CardTypeOptions::minion;
  CardArmy cardArmy = CardArmy::Neutral;
  int cardRarity = 0;
  int levelUnlock = 0;
  CardExpansionType expansionPack = CardExpansionType::Default;
  bool notInAlbum = false;
  bool craftable = true;
  bool sellable = true;
  bool starterHero = false;
  // A warlord's skills, each a choice of three.
  std::vector<AbilityFacts> activeAbilities;
  std::vector<std::string> heroTrait, defenseBonus;
  SB_FIELDS(uniqueId, cardType, cardArmy, cardRarity, levelUnlock, expansionPack, notInAlbum,
            craftable, sellable, starterHero, activeAbilities, heroTrait, defenseBonus)

  // One that a player can own.
  bool IsWarlord() const { return cardType == CardTypeOptions::hero && !notInAlbum; }
  // A minion, building or spell that a player can own.
  bool IsCollectible() const {
    return cardType != CardTypeOptions::hero && cardType < CardTypeOptions::heroPower &&
           !notInAlbum;
  }
};

struct DeckFacts {
  std::string deckId;
  std::string deckName;
  std::string deckHero;
  SB_FIELDS(deckId, deckName, deckHero)

  std::map<std::string, int> copies;  // By card id.
};

class ServerContent {
 public:
  // Read on first use. Throws JsonError.
  static const ServerContent& Shipped();

  // Null when there is none.
  const CardFacts* FindCard(std::string_view uniqueId) const;
  const DeckFacts* FindDeck(std::string_view deckId) const;

  std::vector<CardFacts> cards;  // In the game's order.
  std::vector<DeckFacts> decks;
  // The deck ids of each content/decks/<name>.json.
  std::map<std::string, std::vector<std::string>> deckLists;
  Catalogue catalogue;
};

}  // namespace sb
