// The limits of a deck and the prices of single cards, which game and back end must agree on.
#pragma once

#include <array>

namespace sb {

inline constexpr int kDeckSize = 30;
inline constexpr int kMaxCopiesInDeck = 2;
inline constexpr int kCardsInPack = 5;

inline constexpr int kClosedDeckRefreshPrice = 50;  // Gems.

// In gold, by rarity.
inline constexpr std::array<int, 5> kCardSellValue{0, 5, 20, 100, 400};
inline constexpr std::array<int, 5> kCardBuyValue{0, 20, 100, 400, 1600};

}  // namespace sb
