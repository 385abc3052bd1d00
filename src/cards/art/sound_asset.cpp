/*
 * Plays a sound if the settings allow it, and reads one from either of its two written forms.
 */
#include "cards/art/sound_asset.h"

#include "base/json.h"
#include "cards/settings/game_static_data.h"
#include "engine/audio/audio.h"

namespace sb {
namespace {

// Holds references, so reading the object form fills the SoundAsset directly.
struct SoundWithVolume {
  Sound& clip;
  float& volume;
  SB_FIELDS(clip, volume)
};

}  // namespace

void SoundAsset::Play() const {
  if (clip && GameStaticData::soundFxOn) Audio::PlayOnce(clip, volume);
}

void ReadJson(const JsonCursor& json, SoundAsset& sound) {
  // The short form sets only the clip and leaves the volume as it was, which is 1 for a fresh
  // SoundAsset.
  if (json.IsText()) return ReadJson(json, sound.clip);
  SoundWithVolume fields{sound.clip, sound.volume};
  ReadJson(json, fields);
}

}  // namespace sb
