// The row of gems that shows the mana of one side.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sb {

class Sprite;
class Text;

// The filled gem lies on the empty one, and fades away when it is spent.
struct ManaGem {
  Sprite* usedSprite = nullptr;
  Sprite* manaIcon = nullptr;
  bool filled = false;
};

class ManaManager : public Component {
 public:
  std::vector<ManaGem> manaSlots;
  Text* manaText = nullptr;
  Text* totalText = nullptr;
  float timeToRefillMana = 0.2f;

  void ShowMana(int totalMana, int availableMana);

 private:
  void SetFilled(ManaGem& gem, bool filled) const;
};

}  // namespace sb
