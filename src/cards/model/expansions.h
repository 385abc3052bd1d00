// Which expansions the player may use.
#pragma once

#include "cards/model/card_enums.h"

namespace sb {

// Before there is a profile, only the basic set is.
bool IsExpansionActive(CardExpansionType expansion);

}  // namespace sb
