// Plays a script against the real game, a command to a line. Any source file in this folder can
// add commands:
//
//   const PilotCommand kWin("win", "", "End the battle as its winner",
//                           [](Pilot& pilot, PilotArguments& arguments) { ... });
#pragma once

#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <string>

#include "support/game_rig.h"

namespace sb {

struct NetworkFaults;
class PilotPeer;
class TestServer;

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
  Pilot();
  ~Pilot();

  // Those of the next start. The game starts with the first command that needs it.
  GameRigOptions& Options() { return rig ? rig->options : firstOptions; }
  bool HasStarted() const { return rig != nullptr; }
  GameRig& Game();

  // The back end and relay of the game, kept across restarts and shared with the other players.
  TestServer& Server();
  // Of the game's own connection.
  NetworkFaults& Faults() { return *faults; }
  // The other players, by name. They listen before each frame of the game.
  std::map<std::string, std::unique_ptr<PilotPeer>> peers;

  // Throws RigError, naming the line, at the first command that fails.
  void Play(std::istream& script);

 private:
  class PilotGame;

  void RunCommand(PilotArguments& words);
  std::unique_ptr<Connection> Connect(const std::filesystem::path& dataFolder, bool developer);

  GameRigOptions firstOptions;
  std::shared_ptr<NetworkFaults> faults;
  std::unique_ptr<TestServer> server;
  std::unique_ptr<GameRig> rig;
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
