// What a client of its own making tries on other players' games and on the shop of a server, over
// its socket.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sb {

struct CollectionProbes {
  // Answered true, for decks that the victim never showed the one who asked.
  int answered = 0;
  // Whether the victim's opponent in a room, who was shown the victim's deck, had it checked.
  bool shownDeckValid = false;
};

// A victim with a warlord's basic cards shows one deck to an opponent in a room. The opponent and
// a stranger outside the room then ask whether decks of the victim's own cards are valid.
CollectionProbes ProbeCollection(const std::string& url);

// An owner of a knight at level 1 shows a viewer its basic cards, in a room of their own for each
// case, led by the warlord as the case has it. By case, whether the viewer then had it checked.
std::map<std::string, bool> CheckShownWarlords(const std::string& url);

// An owner shows its deck to that many viewers, one after the other, each in a room with the owner
// alone. By viewer, whether they then had it checked.
std::vector<bool> CheckDeckShownToMany(const std::string& url, int viewers);

struct SpecialItemSales {
  std::vector<std::string> soldOutside;    // Items that the game would not have shown.
  std::vector<std::string> refusedInside;  // Items of a running offer, of the buyer's army.
};

// Each special item is tried by a new guest whose first warlord is a knight, once before the
// guest's game has begun any offer and once after it has begun them all.
SpecialItemSales BuySpecialItems(const std::string& url);

}  // namespace sb
