// Shows the trait and the skill of the opponent's warlord as the battle begins.
#pragma once

#include "engine/scene/component.h"

namespace sb {

struct DeckAndWarlordData;

class EnemySkillsDisplay : public Component {
 public:
  // False when the warlord has nothing unlocked to show.
  bool DisplaySkills(const DeckAndWarlordData& warlord, int warlordLevel, float timeToMove);
};

EnemySkillsDisplay* BuildEnemySkillsDisplay(Node* parent);

}  // namespace sb
