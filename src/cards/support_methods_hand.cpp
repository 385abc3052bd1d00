// Where the cards of a hand and of the opening offer lie.
#include "base/log.h"
#include "cards/support_methods.h"

namespace sb {
namespace {

// The tables start at this size, so a hand's row is its size less kSmallestFan. Changing either
// limit means adding or removing rows in all three tables.
constexpr int kSmallestFan = 2;
constexpr int kLargestFan = 10;

struct Point {
  float x, y;
};

// Each table has a row for every hand size from the smallest fan up.
// clang-format off
constexpr Point kFanPositions[][kLargestFan] = {
    {{-0.9f, 0.2f}, {0.9f, 0.2f}},
    {{-2.1f, 0.2f}, {0, 0.25f}, {2.1f, 0.1f}},
    {{-3, 0.1f}, {-1, 0.3f}, {1, 0.3f}, {3, 0.08f}},
    {{-3.7f, 0}, {-1.85f, 0.25f}, {0.05f, 0.33f}, {1.95f, 0.25f}, {3.7f, 0}},
    {{-3.7f, 0}, {-2.25f, 0.2f}, {-0.75f, 0.3f}, {0.7f, 0.3f}, {2.2f, 0.18f}, {3.7f, -0.05f}},
    {{-3.7f, -0.05f}, {-2.5f, 0.15f}, {-1.25f, 0.27f}, {0, 0.3f}, {1.25f, 0.23f}, {2.5f, 0.1f},
     {3.7f, -0.15f}},
    {{-3.7f, -0.12f}, {-2.65f, 0.08f}, {-1.6f, 0.22f}, {-0.55f, 0.3f}, {0.55f, 0.28f},
     {1.6f, 0.2f}, {2.65f, 0.05f}, {3.7f, -0.2f}},
    {{-3.8f, -0.15f}, {-2.85f, 0.06f}, {-1.9f, 0.2f}, {-0.95f, 0.28f}, {0, 0.3f}, {0.95f, 0.26f},
     {1.9f, 0.18f}, {2.85f, 0.05f}, {3.8f, -0.2f}},
    {{-3.8f, -0.16f}, {-2.95f, 0.04f}, {-2.1f, 0.18f}, {-1.25f, 0.28f}, {-0.4f, 0.31f},
     {0.45f, 0.3f}, {1.3f, 0.26f}, {2.15f, 0.18f}, {3, 0.05f}, {3.8f, -0.17f}},
};
// clang-format on

constexpr int kPlayerFanDegrees[][kLargestFan] = {
    {6, 354},
    {7, 0, 353},
    {10, 4, 357, 350},
    {12, 6, 0, 354, 348},
    {15, 8, 3, 358, 353, 346},
    {15, 9, 4, 0, 356, 351, 346},
    {15, 11, 7, 3, 358, 353, 349, 342},
    {17, 12, 8, 4, 0, 357, 353, 348, 342},
    {20, 16, 11, 6, 3, 358, 355, 351, 347, 342},
};

// Negative angles are written as 360 less the angle, so 354 stands for -6. The enemy's fan turns
// the other way: in a hand of two the first card has 357 where the player's has 6.
constexpr int kEnemyFanDegrees[][kLargestFan] = {
    {357, 3},
    {355, 0, 5},
    {352, 354, 2, 8},
    {350, 355, 0, 4, 10},
    {350, 354, 358, 2, 6, 10},
    {347, 352, 355, 0, 3, 6, 11},
    {347, 352, 356, 358, 2, 5, 9, 13},
    {345, 347, 352, 355, 0, 2, 6, 10, 21},
    {345, 347, 351, 354, 357, 1, 3, 6, 9, 14},
};

bool IsFan(int cardsInHand) { return cardsInHand >= kSmallestFan && cardsInHand <= kLargestFan; }

// Rows shorter than kLargestFan are filled up with zeros, so without this check index 5 in a hand
// of 5 would quietly read a zero entry, and a larger or negative one would leave the row.
bool CheckIndex(int cardIndex, int cardsInHand) {
  if (cardIndex >= 0 && cardIndex < cardsInHand) return true;
  Log::Error("There is no card {} in a hand of {}", cardIndex, cardsInHand);
  return false;
}

// The x of the outermost card. The last is as far out as a card stays whole on the screen.
float MulliganHalfWidth(int cards) {
  // The gap between neighbours is 4 for two or three cards, 3.6 for four and 3.1 for five. From
  // six on the width stays fixed and the cards move closer: six lie 2.88 apart.
  switch (cards) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 5.4f;
    case 5: return 6.2f;
    default: return 7.2f;
  }
}

}  // namespace

Vec2 SupportMethods::GetCardInHandPos(int cardIndex, int cardsInHand) {
  // Tested before the index, so a single card, or a hand too large for the tables, gets the middle
  // place without an error in the log.
  if (!IsFan(cardsInHand)) return {0, 0.25f};
  if (!CheckIndex(cardIndex, cardsInHand)) return {0, 0};
  // Card 0 of 3 reads row 1 and lies at {-2.1, 0.2}.
  const Point point = kFanPositions[cardsInHand - kSmallestFan][cardIndex];
  return {point.x, point.y};
}

int SupportMethods::GetCardInHandRotation(int cardIndex, int cardsInHand, bool isPlayer) {
  if (!IsFan(cardsInHand) || !CheckIndex(cardIndex, cardsInHand)) return 0;
  // Card 1 of 4 reads row 2: 4 degrees for the player, 354 for the enemy.
  return (isPlayer ? kPlayerFanDegrees : kEnemyFanDegrees)[cardsInHand - kSmallestFan][cardIndex];
}

Vec2 SupportMethods::GetCardInMulliganPos(int cardIndex, int cardsInMulligan) {
  constexpr float kRowY = -0.2f;
  // Besides bad indices this catches a lone card, for which the division below would be by zero.
  if (cardsInMulligan < 2 || cardIndex < 0 || cardIndex >= cardsInMulligan) return {0, kRowY};
  const float edge = MulliganHalfWidth(cardsInMulligan);
  const float along = static_cast<float>(cardIndex) / static_cast<float>(cardsInMulligan - 1);
  // Runs from the positive edge to the negative one, which puts index 0 on the right. Card 1 of 4
  // is a third of the way along, at 5.4 - 3.6 = 1.8.
  return {Lerp(edge, -edge, along), kRowY};
}

}  // namespace sb
