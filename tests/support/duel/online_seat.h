// The short way from an empty stage into an online battle, past the menus.
#pragma once

#include <string>

#include "cards/decks/prebuilt_deck.h"
#include "menu/match_context.h"

namespace sb {

class GameRig;
class Player;

// Any warlord with any skills, and thirty cards that a player could own, some of them mercenaries.
PrebuiltDeck RandomLegalDeck();
// On the back end: the cards, and a warlord, whose character id is returned.
std::string GrantDeck(const Player& player, const PrebuiltDeck& deck);
// On the device: a new account that holds the deck and is in the relay's lobby.
void SignInWithDeck(GameRig& game, const PrebuiltDeck& deck);
// On the back end: the gems for the tournament or the arena, and the warlords' level that it asks.
// Other modes cost nothing.
void GrantEntranceFee(const Player& player, PlayModes mode);
// On the device: whatever the menus do before a match of this mode can be sought.
void ChooseMode(GameRig& game, PlayModes mode);
// As an accepted challenge leaves things for the battle.
void AgreeOnDuelWith(const std::string& opponentId);

}  // namespace sb
