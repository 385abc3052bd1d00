// The entries of content/art/effects/. docs/art.md describes the fields.
#pragma once

#include <optional>
#include <vector>

#include "base/fields.h"
#include "engine/asset_id.h"
#include "engine/scene/node.h"

namespace sb {

// Each particle draws its own value from it. Written as [min, max], or as one number.
struct Spread {
  float min = 0, max = 0;
};
void ReadJson(const JsonCursor& json, Spread& spread);

// Values evenly spaced over a particle's life. Written as a list, or as one value.
template <class T>
struct Curve {
  std::vector<T> points;

  T At(float share) const {
    const float place = share * (Count(points) - 1);
    const int before = static_cast<int>(place);
    return before + 1 < Count(points) ? Lerp(points[before], points[before + 1], place - before)
                                      : points.back();
  }
};

struct Emitter {
  // What a particle looks like. In place of all this, `effect` brings in another's emitters.
  Effect effect;
  Picture picture;
  std::string frames;
  int frameCount = 0;
  bool additive = false;

  // When particles are born.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  Spread life{1, 1};

  // Where, and how they move.
  Vec2 offset{0, 0};
  Vec2 area{0, 0};
  Spread radius;
  Spread direction{0, 360};
  bool even = false;
  Spread speed;
  Vec2 gravity{0, 0};
  float drag = 0;
  Spread orbit;
  float sway = 0;
  bool world = false;

  // How they change.
  Spread size{0.3f, 0.3f};
  Vec2 stretch{1, 1};
  Curve<float> grow{{1}};
  Curve<Color> color{{kWhite}};
  Curve<float> alpha{{1}};
  Spread rotation;
  Spread spin;
  bool align = false;

  // Of the emitter as a whole.
  float scale = 1;
  Color tint = kWhite;

  SB_FIELDS(effect, picture, frames, frameCount, additive, burst, rate, duration, delay, loop,
            prewarm, life, offset, area, radius, direction, even, speed, gravity, drag, orbit, sway,
            world, size, stretch, grow, color, alpha, rotation, spin, align, scale, tint)

  bool IsEndless() const { return loop || (rate > 0 && duration <= 0); }

  std::vector<Picture> pictures;  // The picture, or the frames in order.
};

struct EffectTemplate {
  std::optional<SortingLayer> layer;
  int order = 0;
  std::vector<Emitter> emitters;
  SB_FIELDS(layer, order, emitters)

  // Worked out from the emitters.
  float duration = 0;  // Of those that end.
  float longestLife = 0;
  bool endless = false;
  bool leavesTrail = false;
  bool complete = true;
};

// An unknown effect is logged once, and is a brief placeholder.
const EffectTemplate& FindEffect(Effect effect);

}  // namespace sb
