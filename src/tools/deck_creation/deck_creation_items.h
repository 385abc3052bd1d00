// The rows of the deck editor's two lists.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class RawCardScript;
class Sprite;
class Text;
class ToggleGroup;

inline constexpr Vec2 kDeckCreationRow{5.1f, 0.68f};

class DeckCreationCardItem : public Component {
 public:
  Text* cardName = nullptr;
  Text* cardMana = nullptr;
  Text* cardAttack = nullptr;
  Text* cardLife = nullptr;
  Sprite* cardPortrait = nullptr;
  const RawCardScript* card = nullptr;

  void Setup(const RawCardScript* shownCard);
};

class DeckCreationDeckItem : public DeckCreationCardItem {
 public:
  Text* cardQuantity = nullptr;

  void Setup(const RawCardScript* shownCard, int numCards);
};

// Each row's node is named after its card and carries a toggle of the group.
DeckCreationCardItem* BuildCardItem(Node* list, ToggleGroup* group, const RawCardScript* card);
DeckCreationDeckItem* BuildDeckItem(Node* list, ToggleGroup* group, const RawCardScript* card);

}  // namespace sb
