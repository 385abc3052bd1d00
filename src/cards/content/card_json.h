// The written form of a card's definition. Cards refer to each other, so all of them have their
// identity read before any has its details read.
#pragma once

#include "base/json_fwd.h"

namespace sb {

class RawCardScript;

// Its id and its kind.
void ReadCardIdentity(const JsonCursor& json, RawCardScript& card);
void ReadCardDetails(const JsonCursor& json, RawCardScript& card);

}  // namespace sb
