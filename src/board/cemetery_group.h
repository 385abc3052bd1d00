// One entry of the battle log, enlarged: the card that acted, and its targets to the right.
#pragma once

#include "cards/faces/basic_card_script.h"

namespace sb {

struct CemeteryAction;

class CemeteryCard : public BasicCardScript {
 public:
  Node* damageMark = nullptr;
  Text* damageText = nullptr;

  void SetupCemeteryCard(int damage, Color lightColor);
};

CemeteryCard* BuildCemeteryCard(Node* parent);

class CemeteryGroup : public Component {
 public:
  const CardSprites* cardSprites = nullptr;
  Sprite* actionImage = nullptr;
  Node* cards = nullptr;

  void DisplayAction(const CemeteryAction& action);
  void ClearActions();

 private:
  void CreateCemeteryCard(float x, const RawCardScript* cardData, bool isPlayer,
                          int activeAbilityIndex, int damageValue);
};

}  // namespace sb
