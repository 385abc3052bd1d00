// Sound effects and music. Without a sound device everything here is silent but keeps its state.
#pragma once

#include <functional>
#include <memory>

#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

struct Voice;

class Audio {
 public:
  // Plays to its end, across a change of scene too. The empty sound is ignored.
  static void PlayOnce(Sound sound, float volume = 1);

  // Told of every sound and piece of music that starts.
  static void SetListener(std::function<void(Sound)> listener);
};

// One long sound that belongs to a node and ends with it: music, an ambience, a countdown.
class AudioSource : public Component {
 public:
  // Music is streamed, and a new piece replaces whichever source's was playing.
  enum class Kind { Effect, Music };
  explicit AudioSource(Kind kind = Kind::Effect) : kind(kind) {}

  void PlayOnce(Sound sound, float volume = 1) { Audio::PlayOnce(sound, volume); }

  void Play(Sound sound, float volume = 1, bool loop = false);
  void FadeIn(Sound sound, float volume, float seconds, bool loop = true);
  // Stops at the end of the fade.
  void FadeOut(float seconds);
  void StopPlaying();
  bool IsPlaying() const;
  Sound Playing() const;

  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  void OnDisabled() override;
  void OnDestroyed() override;
  Tween FadeTo(float target, float seconds);

  Kind kind;
  std::shared_ptr<Voice> voice;
  float volume = 1;
  Tween fade;
};

}  // namespace sb
