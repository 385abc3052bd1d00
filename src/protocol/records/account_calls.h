// The arguments of the functions that keep an account's warlords, decks and matches.
#pragma once

#include <map>
#include <string>

#include "base/fields.h"

namespace sb {

using CardCounts = std::map<std::string, int>;  // Copies by card id.

// "onPlayerConnected"
struct PlayerConnectedArgs {
  int timeOffset = 0;  // Minutes east of UTC.
  bool tutorialComplete = false;
  SB_FIELDS(timeOffset, tutorialComplete)
};

// "grantBasicHeroCards"
struct BasicHeroCardsArgs {
  std::string DeckName;
  SB_FIELDS(DeckName)
};

// "grantNewWarlord"
struct NewWarlordArgs {
  std::string DisplayName;
  std::string WarlordId;
  bool UpdateUserData = false;  // It is the account's first.
  std::string CardRace;
  SB_FIELDS(DisplayName, WarlordId, UpdateUserData, CardRace)
};

// "updateDecks"
struct UpdateDeckArgs {
  std::string CharacterId;
  std::string Deck;  // An OnlineDeckData as JSON text.
  std::string DeckId;
  SB_FIELDS(CharacterId, Deck, DeckId)
};

// "deleteDeck"
struct DeleteDeckArgs {
  std::string CharacterId;
  std::string DeckId;
  SB_FIELDS(CharacterId, DeckId)
};

// "updateCurrentCharacterDeck"
struct CurrentDeckArgs {
  std::string CharacterId;
  std::string CurrentDeck;
  SB_FIELDS(CharacterId, CurrentDeck)
};

// "updateHeroSkills"
struct HeroSkillsArgs {
  std::string CharacterId;
  int TraitId = 0;
  int DefenseBonusId = 0;
  int PowerId = 0;
  int MercBonusId = 0;
  SB_FIELDS(CharacterId, TraitId, DefenseBonusId, PowerId, MercBonusId)
};

// "validateDeck"
struct ValidateDeckArgs {
  std::string PlayerBackendId;
  std::string Deck;  // An AnnouncedDeck as JSON text.
  SB_FIELDS(PlayerBackendId, Deck)
};

// The cards that an opponent says they bring.
struct AnnouncedDeck {
  CardCounts Cards;
  SB_FIELDS(Cards)
};

// The battle message in which each side shows the other its deck, and where its card ids are
// among the message's arguments.
inline constexpr char kDeckDataMessage[] = "ReceiveDeckData";
inline constexpr int kDeckDataCardsArgument = 6;

// "onRankedMatchOver". The back end takes the result, and works out what it is worth by itself.
struct RankedMatchArgs {
  float hasWon = 0;  // 1, 0, or 0.5 for a draw.
  float opponentHasWon = 0;
  int xp = 0;
  std::string challenger;  // The opponent's player id; empty for the computer.
  int matchSeason = 0;
  std::string characterId;
  SB_FIELDS(hasWon, opponentHasWon, xp, challenger, matchSeason, characterId)
};

}  // namespace sb
