// An authored deck's name in the player's language; for any other, the name that it was given.
#pragma once

#include <string>

namespace sb {

class CardDeck;
struct PrebuiltDeck;

std::string DisplayedDeckName(const CardDeck& deck);
std::string DisplayedDeckName(const PrebuiltDeck& deck);

}  // namespace sb
