// Which pictures, sounds, text styles and effects there are. Nothing is decoded to answer.
#pragma once

#include <vector>

#include "engine/asset_id.h"

namespace sb {

// True when the name is known and every file that it needs is installed.
bool Exists(Picture picture);
bool Exists(Sound sound);
bool Exists(TextStyle style);
bool Exists(Effect effect);

std::vector<Picture> AllPictures();
std::vector<Sound> AllSounds();
std::vector<TextStyle> AllTextStyles();
std::vector<Effect> AllEffects();

}  // namespace sb
