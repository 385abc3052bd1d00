// Shows one of two pictures, such as a switch's on and off icons.
#pragma once

#include "engine/draw/sprite.h"

namespace sb {

class ButtonSpritePicker : public Component {
 public:
  Sprite* spriteRenderer = nullptr;
  Picture spriteOn;
  Picture spriteOff;

  void SetSpriteOn(bool chooseOn) { spriteRenderer->SetPicture(chooseOn ? spriteOn : spriteOff); }
};

}  // namespace sb
