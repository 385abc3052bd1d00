// What a unit wears on the board besides its face: keyword marks, glows, its ability icon and the
// displays of damage and healing. It is centred on the unit's art, and its animations end with it.
#pragma once

#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

class Sprite;
class Text;
struct CardSprites;
struct VarsGlobal;

// A light around a unit that is ready, with a part that circles while it is on.
struct ReadyGlow {
  Node* node = nullptr;
  Node* spinner = nullptr;

  void Show(float secondsPerTurn);
  void Hide();
};

class CardAbilityFrames : public Component {
 public:
  Node* taintedFrame = nullptr;
  Node* growthFrame = nullptr;
  Node* rootFrame = nullptr;
  Node* activeAbilityFrame = nullptr;
  Node* cantAttackFrame = nullptr;
  Node* blockIcon = nullptr;
  Node* flyingFrame = nullptr;
  Node* covertFrame = nullptr;
  Node* stealthAnim = nullptr;
  Node* enchantedAura = nullptr;
  Node* activeAbilityAnim = nullptr;
  Node* groundCrash = nullptr;
  Node* summonSicknessAnim = nullptr;
  ReadyGlow canAttackAnim, canAbilityAnim;
  Sprite* minionLight = nullptr;
  Sprite* abilityIcon = nullptr;
  Node* skillRing = nullptr;  // Around the icon while it shows a painting.
  Node* damageIcon = nullptr;
  Text* damageText = nullptr;
  Text* healText = nullptr;
  Sprite* healIcon = nullptr;  // Both are children of the text.
  Sprite* healbgLight = nullptr;

  void HideAll();
  void HideGlows();

  // These two leave the icon as visible as it was, at its full size.
  void SetKeywordIcon(Picture icon);
  void SetSkillIcon(Picture painting);
  void ShrinkIcon(float seconds);
  void PulseIcon(float seconds);
  void PlayOnIcon(Effect effect);

  void ShowGroundCrash();
  // `pace` stretches every step.
  Routine ShowDamage(int amount, const VarsGlobal* vars, float pace);
  Routine ShowHeal(int amount, Picture icon);
  Routine FlashAbility(float seconds);

 private:
  void SetIcon(Picture picture, bool isPainting);

  Tween iconScale;
};

// Everything begins hidden.
CardAbilityFrames* BuildCardAbilityFrames(Node* card, const CardSprites& cardSprites);

}  // namespace sb
