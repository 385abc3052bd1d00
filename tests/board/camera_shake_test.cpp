/*
 * Shakes the main camera and checks that it ends exactly where it stood when the shaker started,
 * then checks a timed swap of two nodes. Each test builds its own rig and steps it by hand, so
 * positions are read at known moments.
 */
#include "board/camera_shake.h"

#include <gtest/gtest.h>

#include "board/small_effects.h"
#include "engine/draw/camera.h"
#include "support/engine_rig.h"

namespace sb {
namespace {

TEST(CameraShake, OverlappingShakesEndWhereTheViewBegan) {
  EngineRig rig;
  CameraEffect::Shake(ShakeOptions::huge);  // No shaker yet.
  Stage::MainCamera()->SetLocalPosition({1, 2});
  auto* shake = rig.Root()->AddChild("Shake")->Add<CameraShake>();
  rig.Step();

  // The second shake begins while the view is displaced. Taking that place for home would leave
  // the camera off (1, 2) at the end.
  shake->DoDecreasingCameraShake(ShakeOptions::huge, 1);
  rig.Step(5);
  EXPECT_NE(Stage::MainCamera()->LocalPosition(), Vec2(1, 2));
  CameraEffect::Shake(ShakeOptions::big);
  rig.Run(2);
  EXPECT_EQ(Stage::MainCamera()->LocalPosition(), Vec2(1, 2));
}

TEST(CameraShake, TheViewComesBackToWhereItStoodWhenTheShakerWasMade) {
  EngineRig rig;
  Stage::MainCamera()->SetLocalPosition({1, 2});
  auto* shake = rig.Root()->AddChild("Shake")->Add<CameraShake>();
  rig.Step();
  Stage::MainCamera()->SetLocalPosition({4, 4});  // Moved by something else after that.

  shake->DoCameraShake(ShakeOptions::big);
  rig.Run(1);
  EXPECT_EQ(Stage::MainCamera()->LocalPosition(), Vec2(1, 2));
}

TEST(MoveAnimator, WithoutAnEaseItOnlyWaitsAndSwaps) {
  EngineRig rig;
  auto* animator = rig.Root()->AddChild("Animator")->Add<MoveAnimator>();
  animator->movingObject = animator->node->AddChild("Moving");
  animator->movingObject->SetLocalPosition({3, 0});
  animator->spawnOnEnd = animator->node->AddChild("Spawned");
  animator->spawnOnEnd->SetActive(false);
  animator->timeToMove = 2;

  // The two runs straddle the time of 2: nothing has changed at 1.9, and the swap is done by 2.1.
  rig.Run(1.9);
  EXPECT_FALSE(rig.IsOn("Spawned"));
  rig.Run(0.2);
  EXPECT_TRUE(rig.IsOn("Spawned"));
  EXPECT_FALSE(rig.IsOn("Moving"));
  EXPECT_EQ(animator->movingObject->LocalPosition(), Vec2(3, 0));
}

}  // namespace
}  // namespace sb
