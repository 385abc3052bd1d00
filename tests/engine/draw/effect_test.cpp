/*
 * Asks Emit directly for the particles alive at a given time, then runs effects on a drawn stage
 * and judges them by pixels and by Refs. A Ref turns false once its node has removed itself, which
 * is how the tests see the end of an effect.
 */
#include "engine/draw/drawn_stage.h"
#include "engine/draw/effects/emission.h"

namespace sb {
namespace {

using Effects = DrawnStage;

TEST(Emission, BearsParticlesOnTimeAndMovesThem) {
  Emitter emitter{.burst = 3,
                  .rate = 10,
                  .duration = 2,
                  .delay = 1,
                  .direction = {0, 0},
                  .speed = {2, 2},
                  .gravity = {0, -8},
                  .pictures = {Picture("a"), Picture("b")}};
  const auto at = [&](double time, double stopTime = 1e9) {
    std::vector<Particle> particles;
    Emit(emitter, 1, time, stopTime, particles);
    return particles;
  };
  EXPECT_EQ(at(0.9).size(), 0u);
  // 0.55 seconds after the delay the burst of 3 is joined by births at 0, 0.1 and so on to 0.5,
  // which makes 6; stopping at 1.25 leaves those at 0, 0.1 and 0.2.
  EXPECT_EQ(at(1.55).size(), 3u + 6);
  EXPECT_EQ(at(1.55, 1.25).size(), 3u + 3);
  EXPECT_EQ(at(2.55).size(), 10u);
  EXPECT_EQ(at(4.01).size(), 0u);
  // The first particle is half a second old: x = 2 * 0.5 = 1, y = -8 * 0.5 * 0.5 / 2 = -1.
  EXPECT_EQ(at(1.5).front().position, Vec2(1, -1));
  EXPECT_EQ(at(1.75).front().picture, Picture("b"));

  emitter.loop = true;
  EXPECT_EQ(at(100.25).size(), 3u);
  EXPECT_EQ(at(100.25).front().picture, Picture("a"));
  EXPECT_EQ(at(100.25, 99.5).size(), 0u);
}

TEST_F(Effects, ASpawnedOneShowsAndThenRemovesItself) {
  const Effect flash("common/flash");
  const Ref<Particles> spawned = SpawnEffect(flash, {2, 2});
  Step(3);
  Shoot();
  EXPECT_GT(At({2, 2}).r, 0.5f);
  Step(EffectDuration(flash) * 60);
  EXPECT_FALSE(spawned);
  EXPECT_EQ(SpawnEffect({}, {0, 0}), nullptr);
}

TEST_F(Effects, PlayAgainWhenSwitchedOn) {
  Node* parent = NewNode();
  const auto* particles = parent->AddChild<Particles>("flash", Effect("common/flash"));
  Step(60);
  EXPECT_FALSE(particles->IsPlaying());
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(Effects, ATrailStaysBehindItsNodeAndDissolves) {
  const Ref<Particles> trail = SpawnEffect(Effect("common/fire_trail"), {-4, 0});
  // The 0.5 seconds are 30 steps, so the node is at x = 4 when the shot is taken, and the light at
  // 2 is what it left behind.
  trail->MoveTo({4, 0}, 0.5f).Ease(Ease::Linear);
  Step(30);
  Shoot();
  EXPECT_GT(At({2, 0}).r, 0.1f);
  EXPECT_EQ(At({2, 2}), kBlack);
  trail->Dissolve();
  Step(60);
  EXPECT_FALSE(trail);
}

}  // namespace
}  // namespace sb
