// Everything of the engine that game code commonly needs. For source files; a header includes only
// the parts that it holds by value.
#pragma once

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/draw/camera.h"
#include "engine/draw/effect.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/localization.h"
#include "engine/scene/game_time.h"
#include "engine/scene/stage.h"
