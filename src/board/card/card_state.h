// Where a card is in its life, from the deck to the graveyard.
#pragma once

#include "base/enums.h"

namespace sb {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(CardStateOptions,
    inDeck, inHand, inPlay, inPlayAttacking, waitingToBePlayed, waitingToDie, inCemetery, drawing,
    inHandShowing, inHandMoving, inHandPlaying, removedFromGame, inHandJustCreated,
    inMulliganSelected, inMulliganDiscarded)
// clang-format on

}  // namespace sb
