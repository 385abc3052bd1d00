/*
 * Plays effects without storing their particles. A play is fixed by its seed, start time and stop
 * time, and each Draw works out the living particles anew from these and the template. For
 * emitters whose particles stay behind in the world, a routine also records where the node has
 * been, and Draw looks up the place of each birth there. Play resets all of this.
 */
#include "engine/draw/effect.h"

#include <algorithm>
#include <limits>

#include "engine/draw/canvas.h"
#include "engine/draw/effects/emission.h"
#include "engine/draw/pictures/picture_library.h"
#include "engine/scene/game_time.h"
#include "engine/scene/stage.h"

namespace sb {
namespace {

constexpr std::string_view kFootprints = "Footprints";
constexpr float kFewestTexels = 16;
constexpr float kMostTexels = 512;

// One texture serves all the particles of an emitter that show one picture.
struct Stamp {
  Picture picture;
  Texture* texture = nullptr;
  Vec2 half{0, 0};  // Of a particle of size 1, with the texture's rim.
};

Stamp StampOf(Canvas& canvas, const Emitter& emitter, Picture picture) {
  const Vec2 natural = FindPicture(picture).NaturalSize();
  // The longer side becomes 1: a picture of 200 by 100 has the shape (1, 0.5).
  const Vec2 shape = natural / std::max(natural.x, natural.y);
  // The texture is sized for the largest particle the emitter can show, so that one serves them
  // all.
  const float largest = emitter.size.max * emitter.scale * std::ranges::max(emitter.grow.points) *
                        PixelsPerUnit(canvas.ToPixels()).y;
  const float texels = std::clamp(largest, kFewestTexels, kMostTexels);
  Texture& texture = canvas.pictures.Get({picture, {}, shape}, shape * texels, false);
  // The texture has a rim of one texel on each side. For 100 texels of picture in a texture of
  // 102, the quad grows by 1.02, which keeps the picture itself at its size.
  const Vec2 withRim = Vec2(texture.Size()) / Vec2(texture.Size() - 2);
  return {picture, &texture, shape * emitter.stretch * withRim / 2.0f};
}

Transform PoseOf(const Particle& particle) {
  const Vec2 axis = Vec2(std::cos(particle.radians), std::sin(particle.radians)) * particle.size;
  return {axis, {-axis.y, axis.x}, particle.position};
}

}  // namespace

Particles::Particles(Effect effect) { SetEffect(effect); }

void Particles::SetEffect(Effect value) {
  effect = value;
  const EffectTemplate& found = FindEffect(effect);
  // A template that names no layer or order leaves the node's own as they are.
  if (found.layer) SetSortingLayer(*found.layer);
  if (found.order != 0) SetOrder(found.order);
  Play();
}

void Particles::Play() {
  // Counted across all effects, so that two started at the same instant differ. Seeds go 256, 512
  // and so on, which leaves each play 256 numbers for its emitters.
  static std::uint32_t plays = 0;
  seed = ++plays << 8;  // The low bits number the emitters.
  startTime = Time::Now();
  stopTime.reset();
  footprints.clear();
  // The routine of an earlier play must end first, or two would write footprints.
  Stop(kFootprints);
  if (FindEffect(effect).leavesTrail) Start(kFootprints, LeaveFootprints());
}

void Particles::StopEmitting() {
  // The first stop counts; a later call does not prolong the emission.
  if (!stopTime) stopTime = Time::Now();
}

void Particles::Dissolve() {
  StopEmitting();
  // A particle may be born at this very moment, so the node waits for the longest life.
  DestroyAfter(FindEffect(effect).longestLife);
}

bool Particles::IsPlaying() const {
  const EffectTemplate& found = FindEffect(effect);
  if (!IsActiveInTree() || (stopTime && Time::Now() >= *stopTime + found.longestLife)) return false;
  return found.endless || Time::Now() < startTime + found.duration;
}

Routine Particles::LeaveFootprints() {
  do {
    co_await NextFrame();
    // Tweens run after routines, so the node still stands where the last frame left it.
    const double time = Time::Now() - Time::Delta();
    // Kept somewhat longer than the longest life, so that the oldest particle's birth still has a
    // footprint before it.
    const double forgotten = time - FindEffect(effect).longestLife - Time::Delta();
    // Dropping those at or after this time keeps the times strictly rising, as the binary search
    // in WorldPositionAt needs. While time stands still, the last footprint is replaced and not
    // repeated.
    std::erase_if(footprints,
                  [&](const Footprint& old) { return old.time < forgotten || old.time >= time; });
    footprints.push_back({time, WorldPosition()});
  } while (IsPlaying());
}

// Interpolates between the footprints on either side of the time, with the node's present position
// as the last one. With x 0 at 1.0 and x 10 at 1.1, the time 1.025 gives 2.5.
Vec2 Particles::WorldPositionAt(double time) const {
  const auto next = std::ranges::upper_bound(footprints, time, {}, &Footprint::time);
  const Footprint after =
      next == footprints.end() ? Footprint{Time::Now(), WorldPosition()} : *next;
  // Without an earlier footprint the next known position has to do. The second test covers times
  // from now on, and leaves a divisor above zero below.
  if (next == footprints.begin() || after.time <= time) return after.position;
  const Footprint& before = next[-1];
  return Lerp(before.position, after.position, (time - before.time) / (after.time - before.time));
}

void Particles::Draw(Canvas& canvas) {
  if (!IsPlaying()) return;
  // In seconds since the start, like the time given to Emit; without a stop it is too large to
  // matter.
  const double lastBirth = stopTime.value_or(std::numeric_limits<double>::max()) - startTime;
  static std::vector<Particle> particles;
  std::uint32_t emitterSeed = seed;
  for (const Emitter& emitter : FindEffect(effect).emitters) {
    particles.clear();
    // The seed depends only on the play and the emitter's place in the list, so it is the same in
    // every frame.
    Emit(emitter, emitterSeed++, Time::Now() - startTime, lastBirth, particles);
    Transform toPixels = canvas.ToPixels();
    Stamp stamp;
    for (const Particle& particle : particles) {
      if (particle.picture != stamp.picture) stamp = StampOf(canvas, emitter, particle.picture);
      if (emitter.world) {
        // Only the origin goes back to where the node stood at the birth; its present turn and
        // scale still apply.
        toPixels.origin = canvas.WorldToPixels().Apply(WorldPositionAt(startTime + particle.birth));
      }
      canvas.Draw(
          toPixels * PoseOf(particle),
          {{-stamp.half.x, stamp.half.y}, {stamp.half.x, -stamp.half.y}}, stamp.texture,
          canvas.Ink(particle.color * Tint(), emitter.additive ? Blend::Add : Blend::Normal));
    }
  }
}

Particles* SpawnEffect(Effect effect, Vec2 worldPosition, Node* parent) {
  if (!effect) return nullptr;
  const EffectTemplate& found = FindEffect(effect);
  auto* particles = (parent ? parent : Stage::SceneRoot())
                        ->AddChild<Particles>(std::string(effect.Name()), effect);
  particles->SetWorldPosition(worldPosition);
  if (!parent && !found.layer) particles->SetSortingLayer(SortingLayer::GameFX);
  // The duration already includes the life of the last particles.
  if (!found.endless) particles->DestroyAfter(found.duration);
  return particles;
}

float EffectDuration(Effect effect) {
  const EffectTemplate& found = FindEffect(effect);
  return found.endless ? 0 : found.duration;
}

}  // namespace sb
