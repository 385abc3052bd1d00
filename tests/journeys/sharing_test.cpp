// The share buttons hand what their screen shows to the device's share sheet.
#include <gmock/gmock.h>

#include <filesystem>

#include "device/device.h"
#include "engine/localization.h"
#include "player/player_data_manager.h"
#include "support/battle_rig.h"
#include "support/game_rig.h"
#include "support/main_menu.h"

namespace sb {
namespace {

// Each row names a scene, the taps that lead from it to a share button, and what must reach the
// share sheet. The player is registered first because the referral text carries the name.
TEST(Sharing, EachShareButtonHandsItsScreenToTheShareSheet) {
  GameRig game;
  EnterMainMenu(game);
  RegisterPlayer(game, "Alda");
  const std::string name = PlayerDataManager::singletonManager->playerName();
  const struct {
    const char* scene;
    std::vector<const char*> way;
    std::string text;
    bool picture;  // Else a link.
  } buttons[] = {
      {"GameMenu", {"Friends", "ProfileTab", "ShareProfile"}, Translate("Sharing/Profile"), true},
      {"GameMenu",
       {"Friends", "ReferralsTab", "ShareLink"},
       FillPlaces(Translate("Sharing/Referal"), {name}),
       false},
      {"CardsMenu", {"Details", "Summary/Share"}, Translate("Sharing/FullDeckView"), true},
  };
  for (const auto& [scene, way, text, picture] : buttons) {
    SCOPED_TRACE(way.back());
    game.LoadScene(scene);
    game.Run(3);
    ShareSheet& sheet = Device::Current().shareSheet;
    // Cleared for each row, so that the share of the row before cannot pass for this one.
    sheet.lastShare.reset();
    for (const char* step : way) {
      game.Tap(step);
      game.Run(1);
    }
    ASSERT_TRUE(sheet.lastShare);
    EXPECT_EQ(sheet.lastShare->text, text);
    if (picture) {
      EXPECT_TRUE(std::filesystem::exists(sheet.lastShare->picture));
    } else {
      EXPECT_THAT(sheet.lastShare->url, testing::StartsWith("https://"));
    }
  }
}

TEST(Sharing, WhereTheDesktopShowsNoNoticeTheResultScreenSaysWhereThePictureWent) {
  BattleRig rig;
  Device::Current().desktop.noticesShow = false;
  // A forfeit by the enemy ends the match at once, which is the short way to the result screen.
  rig.manager->DeadHero(kEnemy, BattleResult::Forfeit);
  ASSERT_TRUE(rig.RunToResult(60));
  rig.Tap("Share");
  // Throws if nothing was shared, so the checks below always have a path to work on.
  const std::filesystem::path picture = Device::Current().shareSheet.lastShare.value().picture;
  EXPECT_TRUE(std::filesystem::exists(picture));
  rig.WaitForText(FillPlaces(Translate("Sharing/PictureSaved"), {picture.native()}));
  // Under a title, as every popup is.
  EXPECT_TRUE(rig.IsOn("Notice/Title"));
  EXPECT_TRUE(rig.Shows(Translate("Sharing/PictureSavedTitle")));

  // A press on the notice, or on the shade around it, is the notice's, not the result screen's.
  for (const Target& press : {Target("Notice/Panel"), Target(Vec2{-8, 4.5f})}) {
    rig.Tap(press);
    rig.Run(1);
    ASSERT_TRUE(rig.IsOn("Notice"));
    ASSERT_TRUE(rig.IsOn("Share"));
  }
  rig.Tap("Notice/Ok");
  rig.Run(1);
  // Searched for in the scene's tree, so the notice must have been removed and not merely hidden.
  EXPECT_FALSE(Stage::SceneRoot()->Find("Notice"));
  EXPECT_TRUE(rig.IsOn("Share"));
}

}  // namespace
}  // namespace sb
