/*
 * Takes a new player to the main menu, registers them, grants warlords and makes first-visit
 * guides appear again. `menu` starts the game if need be. The guide and warlord commands work on
 * the PlayerDataManager singleton, so the player must have been created before them.
 */
#include "menu/scene/blocking_overlay.h"
#include "player/player_data_manager.h"
#include "support/main_menu.h"
#include "support/pilot/pilot.h"

namespace sb {
namespace {

void Menu(Pilot& pilot, PilotArguments& arguments) {
  MenuPlayer player;
  // The words may come in either order, and a later army replaces an earlier one. With no words
  // the defaults of MenuPlayer hold: a Knight who is past the first visit.
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    if (word == "first") {
      player.firstVisit = true;
    } else if (const auto army = ParseEnum<CardArmy>(word)) {
      player.army = *army;
    } else {
      throw RigError("There is no army " + word);
    }
  }
  EnterMainMenu(pilot.Game(), player);
}

void AllWarlords(Pilot& pilot, PilotArguments&) {
  GameRig& game = pilot.Game();
  PlayerDataManager::singletonManager->UnlockAllHeroes(BlockingOverlay::singletonOverlay);
  // The game moves on only while frames run, so these five seconds let the grant go through before
  // the next command.
  game.Run(5);
}

// Clears the flag of one first-visit guide, so that the next opening of its screen shows it.
void Unseen(Pilot&, PilotArguments& arguments) {
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  const std::string guide = arguments.Word();
  if (guide == "menu") {
    profile.mainMenuTipSeenFlag = false;
  } else if (guide == "quests") {
    profile.questsTipSeenFlag = false;
  } else if (guide == "skills") {
    profile.skillsTipSeenFlag = false;
  } else if (guide == "warlords") {
    profile.changeWarlordTipSeenFlag = false;
  } else if (guide == "mines") {
    // The other flags record that a guide has been seen and are cleared; this one has the opposite
    // sense and is set to bring its guide up.
    profile.firstMineUnlocked = true;
  } else if (guide == "deck") {
    profile.deckTipSeenFlag = false;
  } else {
    throw RigError("There is no guide " + guide);
  }
}

const PilotCommand kMenu("menu", "[ARMY] [first]",
                         "Take a new player past the tutorial to the main menu", Menu);
const PilotCommand kRegister("register", "NAME", "Name and register the player in the main menu",
                             [](Pilot& pilot, PilotArguments& arguments) {
                               RegisterPlayer(pilot.Game(), arguments.Word());
                             });
const PilotCommand kUnseen(
    "unseen", "GUIDE",
    "The next visit shows that guide: menu, quests, skills, warlords (with two warlords), mines or "
    "deck",
    Unseen);
const PilotCommand kAllWarlords("all-warlords", "",
                                "Grant the player every warlord; needs `developer`", AllWarlords);

}  // namespace

}  // namespace sb
