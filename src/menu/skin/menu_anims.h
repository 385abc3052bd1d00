// The moving parts of the main menu's skin.
#pragma once

#include "engine/scene/node.h"
#include "protocol/records/card_army.h"

namespace sb {

class Sprite;
struct MenuSprites;

// Shows the army's drifting leaves, embers or mist around its node, just above the backdrop.
class MenuAnimController : public Component {
 public:
  Ref<Node> currentAnim;

  void StartMenuAnim(CardArmy menuArmy);
  void StopAnims();
};

// Two lights that pulse over the buttons that a new player should try.
class FirstSessionAnim : public Component {
 public:
  Sprite* buttonLight1 = nullptr;
  Sprite* buttonLight2 = nullptr;

  void SetupArmy(CardArmy army, const MenuSprites& menuSprites);

 private:
  void OnStarted() override;
};

}  // namespace sb
