// The panel that shows the active ability of the selected unit, and from which it is used.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class BattleManager;
class CardScript;

class ActiveSkillDisplay : public Component {
 public:
  BattleManager* manager = nullptr;
  CardScript* parentCard = nullptr;
  Vec2 startPos{0, 0};  // Where it stands when it is open.

  void SetupActiveSkill(CardScript* card);
  void FadeIn();
  void FadeOut();
  void FinishActing();
  void DisableUsableLight();
  Vec2 GetOpenPos() const { return startPos; }
};

ActiveSkillDisplay* BuildActiveSkillDisplay(Node* parent, BattleManager* manager);

}  // namespace sb
