// Cards of a battle, in an order that the rules depend on.
#pragma once

#include <vector>

namespace sb {

class CardScript;

using CardList = std::vector<CardScript*>;

}  // namespace sb
