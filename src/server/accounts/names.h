// Names as the server compares them. Letters that look alike count as one, and so do the two cases
// of a Latin letter, so that nobody can pass for another player, or for the game, by a name that
// only looks the same. A name is kept and shown as it was typed.
#pragma once

#include <string>
#include <string_view>

namespace sb {

class Store;

// Each Greek and Cyrillic letter that looks like a Latin one becomes that letter, and each Latin
// capital of ASCII its small letter. The text is UTF-8; what it does not know stays as it is.
std::string FoldedName(std::string_view name);

// Brings the folded names of the players' table in line with FoldedName, for rows written before
// the folded columns or before a change of its table.
void FoldStoredNames(Store& store);

}  // namespace sb
