// A change of language reaches every text that the player can see, on the menus where it is made.
#include <gmock/gmock.h>

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "player/player_data_manager.h"
#include "support/game_rig.h"
#include "support/language_check.h"
#include "support/main_menu.h"

namespace sb {
namespace {

using testing::IsEmpty;

PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// The main menu's buttons that open a popup or a panel of its own scene.
constexpr const char* kMenuPanels[] = {"Achievements", "Events",   "Friends",  "Quests",
                                       "Skills",       "Warlords", "AdsButton"};

class Languages : public testing::Test {
 protected:
  void ChooseLanguage(const char* button) {
    game.Tap("Settings");
    game.Run(0.7);
    game.Tap("Language");
    game.Run(0.7);
    game.Tap(button);
    game.Run(0.3);
  }

  void CloseLanguages() {
    game.PressKey(Key::Back);
    game.Run(0.7);
  }

  std::vector<std::string> LeftOnScreen(const char* from, const char* to) {
    return TextsLeftInLanguage(from, to, game.Root());
  }

  void ExpectPanelsIn(const char* from, const char* to) {
    for (const char* button : kMenuPanels) {
      game.Tap(button);
      game.Run(2);
      EXPECT_THAT(LeftOnScreen(from, to), IsEmpty()) << "with " << button << " open";
      game.PressKey(Key::Back);
      game.Run(2);
    }
  }

  GameRig game;
};

TEST_F(Languages, EveryTextOfTheMainMenuFollowsBothWays) {
  EnterMainMenu(game);
  ExpectPanelsIn("es", "en");  // Each has been filled once in English.

  ChooseLanguage("Spanish");
  EXPECT_THAT(LeftOnScreen("en", "es"), IsEmpty()) << "under the language popup";
  CloseLanguages();
  EXPECT_THAT(LeftOnScreen("en", "es"), IsEmpty());
  EXPECT_TRUE(game.Shows("Invitado"));
  EXPECT_TRUE(game.Shows("Nivel 1"));
  ExpectPanelsIn("en", "es");

  ChooseLanguage("English");
  CloseLanguages();
  EXPECT_THAT(LeftOnScreen("es", "en"), IsEmpty());
  EXPECT_TRUE(game.Shows("Guest"));
  ExpectPanelsIn("es", "en");
}

// However the language changes, the warlord's plate follows without the menu being built again.
TEST_F(Languages, TheWarlordPlateFollowsAChangeMadeElsewhere) {
  EnterMainMenu(game);
  EXPECT_TRUE(game.Shows("Level 1"));
  Localization::SetLanguage("es");
  game.Run(0.1);
  EXPECT_TRUE(game.Shows("Nivel 1"));
  EXPECT_THAT(LeftOnScreen("en", "es"), IsEmpty());
}

TEST_F(Languages, EveryPageOfTheLoginMenuFollows) {
  game.WaitForScene("LoginMenu");
  game.Run(2);
  game.Tap("Settings");
  game.Run(0.7);
  game.Tap("Language");
  game.Run(0.7);
  game.Tap("Spanish");
  game.Run(0.3);
  EXPECT_THAT(TextsLeftInLanguage("en", "es", game.Root(), true), IsEmpty());
}

// The word is stored as the name, so a save of the language before must not keep it.
TEST_F(Languages, AGuestIsCalledSoInTheLanguageOfTheMoment) {
  EnterMainMenu(game);
  EXPECT_EQ(Profile().playerName(), "Guest");
  ChooseLanguage("Spanish");
  EXPECT_EQ(Profile().playerName(), "Invitado");  // As the save keeps it.
  CloseLanguages();
  game.Tap("Practice");
  game.WaitForScene("Battle");
  game.Run(3);
  EXPECT_TRUE(game.Shows("Invitado"));
  EXPECT_THAT(LeftOnScreen("en", "es"), IsEmpty());

  GameStaticData::playerNameOnline = "Guest";
  Profile().SetPlayerName("Guest");
  EXPECT_FALSE(Profile().HasGuestName()) << "a name that the player chose";
  EXPECT_EQ(Profile().playerName(), "Guest");
}

}  // namespace
}  // namespace sb
