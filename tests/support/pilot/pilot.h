// Plays a script against the real game, a command to a line. Any source file in this folder can
// add commands:
//
//   const PilotCommand kWin("win", "", "End the battle as its winner",
//                           [](Pilot& pilot, PilotArguments& arguments) { ... });
#pragma once

#include <deque>
#include <istream>
#include <map>
#include <optional>
#include <string>

#include "support/game_rig.h"

namespace sb {

// The words after a command, taken from the left. Each taker throws RigError for a bad word.
class PilotArguments {
 public:
  struct Token {
    std::string text;
    bool quoted = false;
  };

  explicit PilotArguments(std::deque<Token> tokens) : tokens(std::move(tokens)) {}

  bool IsEmpty() const { return tokens.empty(); }
  std::string Word();
  double Number();
  double Number(double fallback) { return IsEmpty() ? fallback : Number(); }
  // Name/Path, "A label" or X,Y.
  Target NextTarget();

 private:
  std::deque<Token> tokens;
};

class Pilot {
 public:
  // Those of the next start. The game starts with the first command that needs it.
  GameRigOptions& Options() { return rig ? rig->options : firstOptions; }
  bool HasStarted() const { return rig.has_value(); }
  GameRig& Game();

  // Throws RigError, naming the line, at the first command that fails.
  void Play(std::istream& script);

 private:
  void RunCommand(PilotArguments& words);

  GameRigOptions firstOptions;
  std::optional<GameRig> rig;
};

struct PilotCommand {
  using Action = void (*)(Pilot& pilot, PilotArguments& arguments);

  PilotCommand(const char* name, const char* usage, const char* summary, Action action);

  static std::map<std::string, const PilotCommand*>& Table();

  const char* usage;
  const char* summary;
  Action action;
};

}  // namespace sb
