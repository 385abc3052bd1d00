/*
 * Sounds wait in a queue from which PlayNextSound starts and drops the oldest, while the music is
 * one stored piece that plays or stops with the global switch.
 */
#include "battle/hud/battle_audio.h"

#include "cards/settings/game_static_data.h"
#include "engine/audio/audio.h"

namespace sb {

void BattleAudio::Queue(const SoundAsset& sound) {
  if (sound) soundsToPlay.push_back(sound);
}

void BattleAudio::PlayNextSound() {
  if (soundsToPlay.empty()) return;
  soundsToPlay.front().Play();
  soundsToPlay.pop_front();
}

// The piece is kept even while the switch is off, so that FollowMusicSwitch can start it later.
void BattleAudio::SetMusic(const SoundAsset& piece) {
  music = piece;
  FollowMusicSwitch();
}

void BattleAudio::FollowMusicSwitch() {
  if (GameStaticData::musicOn) {
    bgAudioSource->Play(music.clip, music.volume, true);
  } else {
    bgAudioSource->StopPlaying();
  }
}

void BattleAudio::FadeOutMusic(float seconds) {
  if (bgAudioSource->IsPlaying()) bgAudioSource->FadeOut(seconds);
}

}  // namespace sb
