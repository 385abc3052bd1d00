// The summary of a deck: its name, its minions and spells, its worth in gold and its mana curve.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class CardDeck;
class ClickButtonNavigation;
class Text;

// One bar of the curve, with its count riding on top.
class ManaCounter : public Component {
 public:
  static constexpr int kFullBar = 10;

  std::vector<Node*> buildingBlocks;  // From the bottom.
  Text* cardCount = nullptr;
  float verticalOffset = 0.3f;
  Vec2 countStartPos{0, 0};  // Above a full bar.

  void showCardNumber(int number);
};

class DeckInfoManager : public Component {
 public:
  Text* deckName = nullptr;
  Text* minionCounter = nullptr;
  Text* spellCounter = nullptr;
  Text* goldValueCounter = nullptr;
  std::array<ManaCounter*, 7> manaCounterArray{};     // Costs up to 1, 2 to 6, and from 7.
  ClickButtonNavigation* deleteDeckButton = nullptr;  // Optional.

  void DisplayDeckInfo(const CardDeck& deck, bool preventDeleting);
};

// 3.4 wide and 4.6 high, without a panel behind it. The deck's name stands in 0.6 more above that,
// unless the screen has a place of its own for it.
DeckInfoManager* BuildDeckSummary(Node* parent, Vec2 at, Text* nameText = nullptr);

}  // namespace sb
