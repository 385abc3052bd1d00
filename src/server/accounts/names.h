// Names as the server compares them. Names that look alike count as one, and so do the cases of a
// letter, so that nobody can pass for another player, or for the game, by a name that only looks
// the same. A name is kept and shown as it was typed.
#pragma once

#include <string>
#include <string_view>

namespace sb {

class Store;

// The name's skeleton by the confusable letters of Unicode's security mechanisms (UTS #39), with
// its case folded: names that look alike as they are typed have the same one. The text is UTF-8;
// a byte that is not becomes the replacement character.
std::string FoldedName(std::string_view name);
// The same of the name in capitals, where letters meet that look alike only as capitals, and the
// cases of every alphabet.
std::string FoldedCapitals(std::string_view name);

// Brings the folded names of the players' table in line with these, for rows written before the
// folded columns or before a change of how names are folded.
void FoldStoredNames(Store& store);

}  // namespace sb
