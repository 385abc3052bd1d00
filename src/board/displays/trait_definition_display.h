// A column of boxes beside an enlarged card, one for each of its keywords.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "cards/model/card_enums.h"
#include "engine/scene/component.h"

namespace sb {

class CardScript;
class RawCardScript;
class Text;

class TraitDescItem : public Component {
 public:
  Text* abilityName = nullptr;
  Text* abilityDesc = nullptr;
  Vec2 targetPos{0, 0};  // Its place in the column.
  float width = 0;

  void LoadTrait(DefinedTrait ability, int magicResistance);
  void LoadNonTrait(std::string titleString, std::string descString);
  // Grows from a point of the world to a place in the column.
  void ShowItem(float timeToDisplay, float delay, Vec2 startPos, Vec2 endPos, Vec2 openBoxSize);
};

class TraitDefinitionDisplay : public Component {
 public:
  std::vector<TraitDescItem*> abilitySlots;  // From the top; at least three.
  // Where the tutorial's boxes settle, with the column to the left of the card.
  Vec2 attackTextPos{0, 0};
  Vec2 healthTextPos{0, 0};
  float delay = 0.8f;
  float timeToShow = 0.2f;

  // The boxes open out of `startPos`, in the world. True when they explain the card's figures.
  bool DisplayCardAbilities(const CardScript* cardToDisplay, Vec2 startPos, bool showTutorialTips);
  void DisplayRawCardAbilities(const RawCardScript* cardToDisplay);

  static std::vector<DefinedTrait> GetAbilityList(const CardScript* card);
  static std::vector<DefinedTrait> GetAbilityList(const RawCardScript* card);

  // The tutorial's boxes make way for a tip that comes while the card is shown, and come back
  // when it has gone.
  void OnFrame() override;

 private:
  // Switches on a box for each keyword, as far as they go, and gives their number.
  int FillBoxes(const std::vector<DefinedTrait>& keywords, int magicResistance);
  void DisplayTutorialTips(Vec2 startPos, bool isWarlord, Vec2 openBoxSize);
  void HideTutorialTips();

  // The card whose figures the tutorial could explain, while it is shown.
  const CardScript* taught = nullptr;
  Vec2 taughtFrom{0, 0};
  bool teaching = false;
};

// Switched off. The column is 3.6 wide, and reaches from 2.4 above its node to 2.9 below.
TraitDefinitionDisplay* BuildTraitDefinitionDisplay(Node* parent);

}  // namespace sb
