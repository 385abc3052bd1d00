// Where the pieces of the battle screen lie, in world units with the side bars in place. The view
// is 17.7 wide, and from 10 high at 16:9 to 13.3 at 4:3.
#pragma once

#include <array>

#include "base/math.h"

namespace sb {
class BattleManager;
}

namespace sb::geometry {

// The battlefield, whose middle line is y = 0 at 16:9.
inline constexpr Vec2 kFieldSize{13.6f, 5.7f};
// From the warlord outwards; the left half has them negated.
inline constexpr std::array kSlotX{2.05f, 3.8f, 5.55f};
inline constexpr float kPlayerRowY = -1.35f;
inline constexpr float kEnemyRowY = 1.4f;
inline constexpr float kBuildingsOffset = -0.04f;

// How far the whole battlefield is raised on a screen that is taller than 16:9.
float BoardLift(const BattleManager& manager);

// At 16:9. On a taller screen each moves outwards by kHandShift times aspectAdjustNorm.
inline constexpr Vec2 kPlayerHand{0, -4.58f};
inline constexpr Vec2 kEnemyHand{0, 5.15f};
inline constexpr float kHandShift = 0.95f;

// The right bar. A name ends at its point.
inline constexpr Vec2 kClock{7.95f, 0};
inline constexpr Vec2 kPlayerMana{7.95f, -1.9f};
inline constexpr Vec2 kEnemyMana{7.95f, 1.9f};
inline constexpr Vec2 kPlayerName{8.72f, -3.1f};
inline constexpr Vec2 kEnemyName{8.72f, 3.1f};

// Both bars begin this far from the middle: the end-turn dial and the mana panels on the right, the
// log and the decks on the left.
inline constexpr float kSideBarsFrom = 7.1f;

// Where a card of the local player's opening row lies and how large it is drawn. The row keeps its
// table's places while its cards fit between the side bars; where they would reach a bar they come
// closer together, down to a narrow gap, and past that they are drawn smaller.
struct RowPlace {
  Vec2 at;
  float scale;
};
RowPlace OpeningRowPlace(int cardIndex, int cardsInRow, float scale);

// The left bar: the middle of the log's column, which has this much room between the decks.
inline constexpr Vec2 kLog{-8.1f, 0};
inline constexpr float kLogHeight = 5;

}  // namespace sb::geometry
