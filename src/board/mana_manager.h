// The row of gems that shows the mana of one side.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class ManaManager : public Component {
 public:
  void ShowMana(int totalMana, int availableMana);
};

}  // namespace sb
