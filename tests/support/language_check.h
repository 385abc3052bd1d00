// Finds texts that a change of language left in the language before it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

class Node;

// "Path: text" for each text below `root` that reads as a translation in `oldCode` and as none in
// `newCode`. Texts shown by term follow by themselves and are skipped; so are texts that both
// languages share, such as a number or a name. With `hiddenToo`, switched-off nodes count as well.
std::vector<std::string> TextsLeftInLanguage(std::string_view oldCode, std::string_view newCode,
                                             const Node* root, bool hiddenToo = false);

}  // namespace sb
