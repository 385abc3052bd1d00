// The particles of an emitter at some moment. Each is a pure function of the seed, its number and
// the time, so nothing is stored or stepped between frames.
#pragma once

#include "engine/draw/effects/effect_library.h"

namespace sb {

struct Particle {
  double birth;  // Seconds since the effect began.
  Vec2 position;
  float radians;
  float size;
  Color color;
  Picture picture;
};

// Both times count from the start of the effect; none is born after `stopTime`.
void Emit(const Emitter& emitter, std::uint32_t seed, double time, double stopTime,
          std::vector<Particle>& particles);

}  // namespace sb
