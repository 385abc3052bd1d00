#include "support/main_menu.h"

#include "cards/model/raw_card_script.h"
#include "menu/game_menu_manager.h"
#include "player/player_data_manager.h"
#include "support/game_rig.h"
#include "support/reach.h"
#include "support/test_client.h"

namespace sb {
namespace {

void GrantFirstWarlord(GameRig& game, PlayerDataManager& profile, CardArmy army) {
  const Reach::Shortcut byTheTest;
  const auto hero = std::ranges::find(profile.fullHeroCollection, army, &RawCardScript::cardArmy);
  if (hero == profile.fullHeroCollection.end()) game.Fail("That army has no warlord");
  std::optional<bool> granted;
  profile.GrantWarlord(*hero, true, [&](bool ok, const BackendError&) { granted = ok; });
  game.WaitUntil("the first warlord", [&] { return granted.has_value(); });
  if (!*granted) game.Fail("The first warlord was refused");
}

}  // namespace

GameMenuManager& EnterMainMenu(GameRig& game, const MenuPlayer& player) {
  game.WaitForScene("LoginMenu");
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  GrantFirstWarlord(game, profile, player.army);
  profile.tutorialCompletedFlag = true;
  if (!player.firstVisit) {
    profile.mainMenuTipSeenFlag = profile.questsTipSeenFlag = profile.skillsTipSeenFlag = true;
    profile.changeWarlordTipSeenFlag = profile.deckTipSeenFlag = true;
    profile.UpdateLastMessageReadDate();
  }
  profile.UploadOnlineTipsStatus(false);
  game.LoadScene("GameMenu");
  return WaitForMainMenu(game);
}

void RegisterPlayer(GameRig& game, const std::string& name) {
  const Reach::Shortcut byTheTest;
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  std::optional<bool> registered;
  profile.SetBackendDisplayName(name, [&](bool, const BackendError&) {
    profile.RegisterToBackend(name, TestClient::kPassword, name + "@example.org",
                              [&](bool ok, const BackendError&) {
                                registered = ok;
                                profile.notificationQueue.clear();
                              });
  });
  game.WaitUntil("the registration", [&] { return registered.has_value(); });
  if (!*registered) game.Fail("The registration was refused");
}

GameMenuManager& SignInByForm(GameRig& game, const std::string& name) {
  game.WaitForScene("LoginMenu");
  game.Tap("Login");
  game.Tap("Username");
  game.Type(name);
  game.Tap("Password");
  game.Type(TestClient::kPassword);
  game.Tap("Play");
  return WaitForMainMenu(game);
}

GameMenuManager& WaitForMainMenu(GameRig& game) {
  game.WaitForScene("GameMenu");
  game.Run(1.1);
  return *game.Find<GameMenuManager>("GameMenuManager");
}

}  // namespace sb
