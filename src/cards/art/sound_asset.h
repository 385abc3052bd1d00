// One sound with its volume. One without a clip stands for no sound.
#pragma once

#include "base/json_fwd.h"
#include "engine/asset_id.h"

namespace sb {

struct SoundAsset {
  Sound clip;
  float volume = 1;

  explicit operator bool() const { return static_cast<bool>(clip); }
  // Plays it once, unless there is no clip or the player has switched sound effects off.
  void Play() const;
};

// "id", or {"clip": "id", "volume": 0.5}
void ReadJson(const JsonCursor& json, SoundAsset& sound);

}  // namespace sb
