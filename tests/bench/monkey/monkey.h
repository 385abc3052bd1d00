// A player who does anything at all: taps, drags, keys, pauses, and trouble with the connection.
// It leans towards the controls that it has tried least, so that it gets everywhere.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/math.h"

namespace sb {

class GameRig;
struct NetworkFaults;

class Monkey {
 public:
  Monkey(GameRig& game, NetworkFaults& network) : game(game), network(network) {}

  bool upsetsNetwork = true;

  // One input, and the moment after it.
  void Act();
  void MendNetwork();
  // Its last few inputs, a line each.
  std::string Trail() const;

 private:
  struct Spot {
    Vec2 point;
    std::string path;  // Of the control that a press there reaches.
  };

  void TapControl();
  void TapTwoInHaste();
  void TapAnywhere();
  void Hold();
  void Drag();
  void DragAndInterrupt();
  void TurnWheel();
  void FollowTutorial();
  void PressBack();
  void PressAnyKey();
  void TypeIntoField();
  void Wait();
  void Minimise();
  void Resize();
  void Restart();
  void UpsetNetwork();

  Spot ChooseControl();
  Vec2 ChooseDestination();
  void LetTimePass(double seconds);
  void Note(const std::string& deed);

  GameRig& game;
  NetworkFaults& network;
  int inputsUntilMended = 0;
  std::map<std::string, int> timesChosen;  // By path.
  std::deque<std::string> trail;
};

}  // namespace sb
