// The music of a battle, and its sounds, of which one starts in each frame.
#pragma once

#include <deque>

#include "battle/battle_concern.h"
#include "cards/art/sound_asset.h"

namespace sb {

class AudioSource;

class BattleAudio : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  AudioSource* bgAudioSource = nullptr;

  void Queue(const SoundAsset& sound);
  void PlayNextSound();

  void SetMusic(const SoundAsset& piece);
  // Starts or stops the music, as the player's switch says.
  void FollowMusicSwitch();
  void FadeOutMusic(float seconds);

 private:
  std::deque<SoundAsset> soundsToPlay;
  SoundAsset music;
};

}  // namespace sb
