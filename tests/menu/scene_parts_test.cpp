/*
 * Tries the parts that scenes share: blocking overlay, shade, countdown, fitting to the window and
 * the back key. The first three stand in an EngineRig; the last two need MenuRig, which loads a
 * furnished scene on a device. Some values pass through statics in GameStaticData and
 * MatchContext, so the back key's test sets the current scene before it presses the key.
 */
#include <gmock/gmock.h>

#include "cards/settings/game_static_data.h"
#include "menu/kit/kit.h"
#include "menu/match_context.h"
#include "menu/menu_rig.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/countdown.h"
#include "menu/scene/resolution_manager.h"

namespace sb {
namespace {

void Furnish(Node* root) { kit::AddSceneFurniture(root, {.backAsksToQuit = true}); }

TEST(BlockingOverlayTest, StopsByItselfAfterTheFirstStartWithTheLastAction) {
  EngineRig rig;
  ClickButton* button = kit::AddButton(rig.Root(), "Button", {});
  BlockingOverlay* overlay = BuildBlockingOverlay(rig.Root());
  std::vector<int> timeouts;
  overlay->StartSpinning(true, true, true, [&] { timeouts.push_back(1); });
  rig.Run(10);
  overlay->StartSpinning(true, true, true, [&] { timeouts.push_back(2); });
  // Counted from the first start, 34 seconds still block and 36 do not, so the second start at 10
  // did not prolong the wait. It did replace the action: only 2 is recorded.
  rig.Run(24);
  EXPECT_FALSE(rig.CanTap(button));
  rig.Run(2);
  EXPECT_TRUE(rig.CanTap(button));

  overlay->StartSpinning(true, true, true, [&] { timeouts.push_back(3); });
  overlay->StopSpinning();
  // This start blocks nothing and has no time limit; stopping has also cancelled action 3.
  overlay->StartSpinning(false, false, false);
  rig.Run(40);
  EXPECT_TRUE(overlay->isSpinning);
  EXPECT_TRUE(rig.CanTap(button));
  EXPECT_THAT(timeouts, testing::ElementsAre(2));
}

TEST(BlockingOverlayTest, OnlyTheFirstKeptOneOutlivesItsScene) {
  EngineRig rig({{"Next", [](Node* root) { BuildBlockingOverlay(root); }}});
  const Ref<BlockingOverlay> first = BuildBlockingOverlay(rig.Root());
  Stage::LoadScene("Next");
  rig.Step(2);
  EXPECT_EQ(Stage::Find<BlockingOverlay>("BlockingOverlay"), first.Get());
  EXPECT_EQ(rig.Root()->Find("BlockingOverlay"), nullptr);
}

TEST(ShadeTest, SwitchingAtOnceCancelsAFade) {
  EngineRig rig;
  ClickButton* button = kit::AddButton(rig.Root(), "Button", {});
  Shade* shade = kit::AddShade(rig.Root(), "Shade");
  shade->SwitchBlackAnim();
  EXPECT_FALSE(rig.CanTap(button));
  rig.Step(3);
  shade->SwitchShade(false, false);
  rig.Run(1);
  EXPECT_EQ(shade->shade->Alpha(), 0);
  EXPECT_TRUE(rig.CanTap(button));
}

TEST(CountdownTest, KeepsWhatHasPassedWhenItsSpeedChanges) {
  EngineRig rig;
  Text* text = kit::AddLabel(rig.Root(), "Timer", {});
  auto* countdown = text->Add<Countdown>();
  countdown->Activate(1, 90);
  EXPECT_EQ(text->GetText(), "1:30");
  rig.Run(10.5);
  countdown->ChangeSpeed(2.9f);
  rig.Run(10);
  // After 10.5 seconds 79.5 are left. The next 10 take 20 more, so a speed of 2.9 counts as 2. The
  // display rounds 59.5 up.
  EXPECT_NEAR(countdown->GetSecondsLeft(), 59.5, 0.1);
  EXPECT_EQ(text->GetText(), "1:00");
}

TEST(ScreenAdaptation, KeepsTheWidthOfTheViewAndBordersAWideScreen) {
  struct Case {
    int width, height;
    float adjust;
    bool borders;
  };
  MenuRig game(Furnish);
  // The shapes are 1.25, 1.6 and 2. The first needs no adjustment; for the last the divisor stops
  // at 1.78 and borders appear.
  for (const Case& screen : {Case{1280, 1024, 1, false}, Case{1600, 1000, 1.33f / 1.6f, false},
                             Case{2000, 1000, 1.33f / 1.78f, true}}) {
    game.Show(screen.width, screen.height);
    EXPECT_FLOAT_EQ(GameStaticData::camResAdjust, screen.adjust);
    EXPECT_EQ(game.IsOn("Borders"), screen.borders);
    EXPECT_NEAR(Screen::View().size.y, kit::View().size.y, 0.001);
  }
  EXPECT_NEAR(GameStaticData::aspectAdjustNorm, 0, 0.01);
}

TEST(BackKey, OpensAndClosesTheExitPopupExceptWhereTheSceneTakesIt) {
  MenuRig game(Furnish);
  game.Show();
  MatchContext::currentScene = CurrentScene::ShopMenu;
  game.PressKey(Key::Back);
  EXPECT_FALSE(game.IsOn("ExitGamePopup"));

  MatchContext::currentScene = CurrentScene::Login;
  // Each press flips the popup, and the third leaves it open for Cancel.
  for (const bool shown : {true, false, true}) {
    game.PressKey(Key::Back);
    game.Step(2);
    EXPECT_EQ(game.IsOn("ExitGamePopup"), shown);
  }
  game.Tap("ExitGamePopup/Cancel");
  game.Step(2);
  EXPECT_FALSE(game.IsOn("ExitGamePopup"));
  EXPECT_FALSE(Stage::Current().QuitRequested());
  game.PressKey(Key::Back);
  game.Step(2);
  game.Tap("ExitGamePopup/Ok");
  EXPECT_TRUE(Stage::Current().QuitRequested());
}

}  // namespace
}  // namespace sb
