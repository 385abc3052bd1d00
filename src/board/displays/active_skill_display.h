// The panel that shows the active ability of the selected unit, and from which it is used.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class BattleManager;
class CardScript;
class PowerToDisplay;
class Sprite;

class ActiveSkillDisplay : public Component {
 public:
  BattleManager* manager = nullptr;
  PowerToDisplay* panel = nullptr;
  Sprite* bgLight = nullptr;      // The skill can be used now.
  Sprite* actingLight = nullptr;  // It is being used.
  Sprite* pressingLight = nullptr;
  float fadeTime = 0.3f;
  float xOffsetOffScreen = 0;

  CardScript* parentCard = nullptr;
  Vec2 startPos{0, 0};  // Where it stands when it is open.

  // Takes its present place as the open one, and hides.
  void InitialSetup();
  void SetupActiveSkill(CardScript* card);
  void FadeIn();
  void FadeOut();
  void FinishActing();
  void DisableUsableLight();
  bool IsShowing(const CardScript* card) const { return beingDisplayedFlag && parentCard == card; }
  Vec2 GetOpenPos() const { return startPos; }
  // May tell the player why not.
  bool CanStartTargetedAbility() const;

  void OnPointerPress() override;
  void OnPointerLeave() override;
  void OnPointerDrag() override;
  void OnPointerReleaseOver() override;

 private:
  Vec2 HiddenPos() const { return startPos + Vec2(xOffsetOffScreen, 0); }
  bool IsTargeted() const;
  void TryStartTargeting(bool clickBasedTargeting);
  void FadeActingLight(float alpha, float seconds);
  void HideActingLight();

  bool beingDisplayedFlag = false;
  Vec2 lastClickPos{0, 0};
  bool dragged = false;  // Since the last press. A refusal is told once, not in every frame.
};

ActiveSkillDisplay* BuildActiveSkillDisplay(Node* parent, BattleManager* manager);

}  // namespace sb
