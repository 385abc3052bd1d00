/*
 * Holds the shared workings of the clickable controls: checking at the start that the target has
 * the named handler, sending the message with its argument, and switching or fading parts that may
 * be absent. Derived controls decide which pointer event leads to Call.
 */
#include "menu/widgets/click_widget.h"

#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"

namespace sb {

void PlayInterfaceSound(ButtonSounds sound, AudioSource* source) {
  if (!source) return;
  if (const SoundAsset asset = GameStaticData::GetStaticSound(sound)) {
    source->PlayOnce(asset.clip, asset.volume);
  }
}

void ClickWidget::OnStarted() { CheckBinding(); }

void ClickWidget::OnDisabled() { ShowLight(false); }

void ClickWidget::RequireHandler(std::string_view handler) const {
  // A control without a target passes the check, and Call does nothing for it.
  if (target && !target->HasHandler(handler)) {
    Log::Fault("The control {} is bound to {}, which {} lacks", node->name, handler, target->name);
  }
}

void ClickWidget::Call(std::string_view handler) {
  if (!target) return;
  std::any argument = Argument();
  // The pointer form of any_cast gives null on another type instead of throwing, so an argument
  // that is neither int nor float is still sent, only without its value in the log.
  if (const int* number = std::any_cast<int>(&argument)) {
    Log::Info("I'm clicked!: {} {}", handler, *number);
  } else if (const float* fraction = std::any_cast<float>(&argument)) {
    Log::Info("I'm clicked!: {} {}", handler, *fraction);
  } else {
    Log::Info("I'm clicked!: {}", handler);
  }
  target->Send(handler, std::move(argument));
}

void ClickWidget::ShowLight(bool shown) { Show(pressedSpriteLight, shown); }

// Without a pressedSpriteLight there is nothing to tell by, so the answer is false and the release
// counts as a click.
bool ClickWidget::SlidOff() const { return pressedSpriteLight && !pressedSpriteLight->IsActive(); }

void ClickWidget::Show(Node* part, bool shown) {
  if (part) part->SetActive(shown);
}

void ClickWidget::Fade(Node* part, float alpha, float seconds) {
  if (part) part->FadeTo(alpha, seconds);
}

}  // namespace sb
