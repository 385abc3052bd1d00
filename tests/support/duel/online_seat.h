// The short way from an empty stage into an online battle, past the menus.
#pragma once

#include <string>

#include "cards/decks/prebuilt_deck.h"

namespace sb {

class GameRig;
class Player;

// Any warlord with any skills, and thirty cards that a player could own, some of them mercenaries.
PrebuiltDeck RandomLegalDeck();
// On the back end: the cards, and a warlord, whose character id is returned.
std::string GrantDeck(const Player& player, const PrebuiltDeck& deck);
// On the device: a new account that holds the deck and is in the relay's lobby.
void SignInWithDeck(GameRig& game, const PrebuiltDeck& deck);
// As an accepted challenge leaves things for the battle.
void AgreeOnDuelWith(const std::string& opponentId);

}  // namespace sb
