// What all clickable controls share: a handler called by name, a highlight and a click sound.
// Each sits on a node with a Collider. Any of its parts may be absent.
#pragma once

#include <any>
#include <string>

#include "cards/art/button_sounds.h"
#include "engine/scene/node.h"

namespace sb {

class AudioSource;
class Sprite;
class Text;

// Plays through the source, if there is one and sound effects are on.
void PlayInterfaceSound(ButtonSounds sound, AudioSource* source);

class ClickWidget : public Component {
 public:
  Ref<Node> target;
  std::string message = "OnClick";
  // Goes with the call, for the controls that have no parameter of their own.
  std::any argument;

  Sprite* buttonSprite = nullptr;
  Sprite* pressedSpriteLight = nullptr;  // Shown while the pointer holds the control.
  Sprite* buttonIcon = nullptr;
  Text* buttonText = nullptr;

  ButtonSounds buttonSound = ButtonSounds::none;
  AudioSource* clickAudioSource = nullptr;

  // False while it ignores the pointer, as a selected tab or a disabled button does.
  virtual bool TakesClicks() const { return true; }

 protected:
  void OnStarted() override;
  void OnDisabled() override;

  // A handler that the target lacks is a fault as soon as the control starts.
  virtual void CheckBinding() const { RequireHandler(message); }
  void RequireHandler(std::string_view handler) const;
  virtual std::any Argument() const { return argument; }
  void Call(std::string_view handler);
  void PlaySound() const { PlayInterfaceSound(buttonSound, clickAudioSource); }

  void ShowLight(bool shown);
  // The pointer left the control after the press, which takes the click back.
  bool SlidOff() const;

  static void Show(Node* part, bool shown);
  static void Fade(Node* part, float alpha, float seconds);
};

}  // namespace sb
