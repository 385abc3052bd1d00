/*
 * Works out an emitter's particles at one moment in closed form. Emit picks the numbers that may
 * be alive, and ParticleAt rolls each one's values from dice of its own, or gives nothing if it is
 * unborn or gone. The order of the rolls is part of the result: one added, left out or moved
 * changes every value rolled after it.
 */
#include "engine/draw/effects/emission.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace sb {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// One particle's own run of random numbers (SplitMix64). The game's Random is left alone, so that
// what is drawn never changes what happens.
class Dice {
 public:
  // Burst particles have negative numbers and streamed ones count from 0, so under one seed no two
  // share a run.
  Dice(std::uint32_t seed, std::int64_t particle)
      : state(static_cast<std::uint64_t>(seed) << 32 ^ particle) {}

  float Roll() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<float>(z >> 40) / (1 << 24);
  }
  float Roll(Spread spread) { return Lerp(spread.min, spread.max, Roll()); }

 private:
  std::uint64_t state;
};

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 Rotated(Vec2 v, float radians) {
  const Vec2 heading = Heading(radians);
  return heading * v.x + Vec2(-heading.y, heading.x) * v.y;
}

struct Flight {
  Vec2 position, velocity;
};

Flight Fly(const Emitter& emitter, Dice& dice, float angle, float age) {
  const Vec2 heading = Heading(angle);
  Vec2 start = heading * dice.Roll(emitter.radius);
  start.x += (dice.Roll() - 0.5f) * emitter.area.x;
  start.y += (dice.Roll() - 0.5f) * emitter.area.y;

  const Vec2 launch = heading * dice.Roll(emitter.speed);
  const float slowing = std::exp(-emitter.drag * age);
  // The integral of the slowing speed: with drag 2 and age 1 it is (1 - 0.135) / 2 = 0.43, against
  // 1 without drag. Drag 0 has its own case, as it would divide by zero.
  const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
  const float orbit = glm::radians(dice.Roll(emitter.orbit));
  const Vec2 round = Rotated(start + launch * coasted, orbit * age);

  const float swayPhase = dice.Roll() * kFullTurn;
  const float sway = emitter.sway * std::sin(swayPhase + age * dice.Roll({1.5f, 3}));
  return {round + emitter.gravity * (age * age / 2) + Vec2(sway, 0),
          Rotated(launch * slowing, orbit * age) + Vec2(-round.y, round.x) * orbit +
              emitter.gravity * age};
}

// `place` is the particle's share of the way through an even fan of directions.
std::optional<Particle> ParticleAt(const Emitter& emitter, Dice dice, float place, double birth,
                                   double time, double stopTime) {
  const float life = dice.Roll(emitter.life);
  if (time < birth || birth > stopTime) return std::nullopt;
  // With birth 1 and life 2, time 6 gives 2 whole lives and a share of 0.5. That third life began
  // at 5, so a stopTime of 4 rules it out, while the one begun at 3 still runs to its end.
  const double lives = std::floor((time - birth) / life);
  if (lives > 0 && (!emitter.loop || birth + lives * life > stopTime)) return std::nullopt;
  const float share = (time - birth) / life - lives;
  // A looping particle keeps moving and turning; only its curves and frames begin again.
  const float age = time - birth;

  const float aim = emitter.even ? place : dice.Roll();
  const float angle = glm::radians(Lerp(emitter.direction.min, emitter.direction.max, aim));
  const Flight flight = Fly(emitter, dice, angle, age);
  float radians = glm::radians(dice.Roll(emitter.rotation));
  radians += glm::radians(dice.Roll(emitter.spin)) * age;
  if (emitter.align) {
    radians +=
        flight.velocity == Vec2(0) ? angle : std::atan2(flight.velocity.y, flight.velocity.x);
  }
  Color color = emitter.color.At(share) * emitter.tint;
  color.a *= emitter.alpha.At(share);
  // Of 4 frames, a share of 0.6 shows index 2. The share can round up to 1 as a float, hence the
  // min. There must be at least one picture.
  const int frames = Count(emitter.pictures);
  return Particle{
      birth,   emitter.offset + flight.position * emitter.scale,
      radians, dice.Roll(emitter.size) * emitter.grow.At(share) * emitter.scale,
      color,   emitter.pictures[std::min(static_cast<int>(share * frames), frames - 1)]};
}

}  // namespace

void Emit(const Emitter& emitter, std::uint32_t seed, double time, double stopTime,
          std::vector<Particle>& particles) {
  const auto add = [&](std::int64_t number, float place, double birth) {
    const auto particle = ParticleAt(emitter, Dice(seed, number), place, birth, time, stopTime);
    if (particle) particles.push_back(*particle);
  };
  // A burst of 4 takes the places 0.125, 0.375, 0.625 and 0.875: 45, 135, 225 and 315 degrees of a
  // full circle.
  for (int i = 0; i < emitter.burst; ++i) add(-1 - i, (i + 0.5f) / emitter.burst, emitter.delay);
  if (emitter.rate <= 0) return;

  // Starting one longest life early fills the stream by the time the delay ends.
  const double start = emitter.delay - (emitter.prewarm ? emitter.life.max : 0);
  const double end =
      emitter.duration > 0 ? std::min<double>(time, emitter.delay + emitter.duration) : time;
  // Passes over those born longer ago than the longest life: at rate 10, life 2 and time 100 it
  // starts from number 980, so the work does not grow with time.
  const std::int64_t oldest = std::max(0.0, (time - emitter.life.max - start) * emitter.rate);
  for (std::int64_t i = oldest; start + i / static_cast<double>(emitter.rate) <= end; ++i) {
    // Steps of the golden ratio spread a stream of any length evenly.
    add(i, std::fmod(i * std::numbers::phi, 1.0), start + i / static_cast<double>(emitter.rate));
  }
}

}  // namespace sb
