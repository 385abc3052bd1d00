// Shows the trait and the skill of the opponent's warlord as the battle begins.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class PowerToDisplay;
struct DeckAndWarlordData;

class EnemySkillsDisplay : public Component {
 public:
  PowerToDisplay* firstPower = nullptr;
  PowerToDisplay* secondPower = nullptr;

  // Once in a battle. False when the warlord has nothing unlocked to show.
  bool DisplaySkills(const DeckAndWarlordData& warlord, int warlordLevel, float timeToMove);

 private:
  void FillPanels(const DeckAndWarlordData& data, int warlordLevel);
  Routine FadeSkillsAfterDelay(float delay);
};

EnemySkillsDisplay* BuildEnemySkillsDisplay(Node* parent);

}  // namespace sb
