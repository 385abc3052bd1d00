// The base of every animated popup. It grows from a start point while its shade fades in, and
// closes the reverse way. A close may overtake an opening, and an opening a close.
#pragma once

#include "base/enums.h"
#include "cards/art/button_sounds.h"
#include "engine/scene/node.h"

namespace sb {

class AudioSource;
class Shade;

enum class PopupSound { none = 0, normal = 10, prize = 20, subtle = 30 };
BOOST_DESCRIBE_ENUM(PopupSound, none, normal, prize, subtle)

class PopupMenu : public Component {
 public:
  Node* startPos = nullptr;  // Without one it grows where it stands.
  Ref<Shade> shade;
  Vec2 openPos{0, 0};
  Vec2 openScale{1, 1};
  Vec2 closedScale{0.01f, 0.01f};
  PopupSound popupSound = PopupSound::normal;
  AudioSource* audioSource = nullptr;  // Without one it is silent.
  bool animFlag = false;
  bool lastOrderWasOpen = false;

  // Only between the end of the opening and the start of a close.
  bool isOpen() const { return IsActive() && opened; }
  // From the start of an opening to the start of a close.
  bool IsShowing() const { return IsActiveInTree() && lastOrderWasOpen; }

  Routine OpenPopup(float timeToOpen, bool specialPrizeSound = false);
  Routine ClosePopup(float timeToClose);
  // Does not run OnOpened.
  void OpenPopupWithoutAnim();
  ButtonSounds GetPopupSound() const;

 protected:
  // Clears the shade at once.
  void OnDisabled() override;
  virtual void OnOpened() {}

 private:
  void Animate(Vec2 position, Vec2 scale, float seconds);
  void KillAnim();
  void FinishedAnim() { animFlag = false; }

  bool opened = false;
  Tween moveAnim;
  Tween scaleAnim;
  Vec2 startPosition{0, 0};
};

}  // namespace sb
