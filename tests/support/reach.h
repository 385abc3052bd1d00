// What the tests reach of the game, measured. With SIXBANNERS_REACH naming a file, a GameRig adds a
// line to it for each of the game's scenes that is built and each server function that the back end
// answers for the game:
//
//   scene Battle player Tutorial.ThePupilWins
//   function openBooster shortcut Shop.BuysAPack refused
//
// "player" when the game got there in a frame of its own; "shortcut" when the test did, by
// LoadScene, by a first scene of its own, by a call between frames or within a Shortcut. Other
// players' requests, and answers that are lost, are left out. scripts/reach.sh runs the journeys
// with it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/stage.h"

namespace sb {

class Transport;

class Reach {
 public:
  static bool IsRecorded();

  // Each builder notes its scene.
  static SceneTable Watch(SceneTable scenes);
  // Notes what each server function answers. Only for the game's own connection.
  static std::unique_ptr<Transport> Watch(std::unique_ptr<Transport> transport);

  // The next scene of that name is built at the test's word.
  static void ShortcutTo(std::string_view scene);

  // While one lives, what the game asks of the back end, and each scene, is the test's doing, also
  // in the frames that it waits: for a call straight to the game and all that follows from it.
  struct Shortcut {
    Shortcut();
    ~Shortcut();
  };
  // While one lives, what happens is the game's own doing, unless within a Shortcut.
  struct GameFrame {
    GameFrame();
    ~GameFrame();
  };
  // While one lives, a connection to a TestServer is the game's.
  struct GameConnection {
    GameConnection();
    ~GameConnection();
  };
  static bool ConnectsTheGame();
};

}  // namespace sb
