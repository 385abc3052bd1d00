// The short way to the main menu, for whatever lies beyond it.
//
// GameRig game;
// GameMenuManager& menu = EnterMainMenu(game);
#pragma once

#include <string>

#include "protocol/records/card_army.h"

namespace sb {

class GameMenuManager;
class GameRig;

struct MenuPlayer {
  CardArmy army = CardArmy::Knight;  // Of a starter warlord.
  bool firstVisit = false;           // The name popup, the guides and the news are still to come.
};

// From a new game's first scene: a guest who is signed in, online and past the tutorial. All of it
// is saved, so a restart leads to the menu too.
GameMenuManager& EnterMainMenu(GameRig& game, const MenuPlayer& player = {});

// Names and registers the player, with the address NAME@example.org and TestClient's password. The
// offer that follows a registration is not shown.
void RegisterPlayer(GameRig& game, const std::string& name);

// On a device that has just started: signs in as NAME with TestClient's password, by the login
// form, as a registered player does on a second device.
GameMenuManager& SignInByForm(GameRig& game, const std::string& name);

// Until the menu is loaded and has brightened.
GameMenuManager& WaitForMainMenu(GameRig& game);

}  // namespace sb
