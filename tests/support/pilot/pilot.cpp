/*
 * Plays a script: each line is split into commands, each command is looked up in the table that
 * the PilotCommand constructors fill, and its action takes the remaining words. Game, server and
 * other players are made when first needed. Starting the game calls Connect, which creates the
 * server, so Server() goes through Game().
 */
#include "support/pilot/pilot.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "support/pilot/pilot_peer.h"
#include "support/test_server.h"

namespace sb {
namespace {

using Tokens = std::deque<PilotArguments::Token>;

// Accepts a word only if all of it is a number: 0.5 gives 0.5, while 5s and an empty word give
// nothing.
std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// A semicolon outside quotes ends a command, and a # the line.
std::vector<Tokens> SplitIntoCommands(const std::string& line) {
  // One list is there from the start, so back() is valid for the first word. `tap A; tap B` gives
  // two lists of two words; a semicolon at the end leaves an empty list, which Play skips.
  std::vector<Tokens> commands(1);
  std::istringstream rest(line);
  // A # counts only where a word would begin, so a#b is one word.
  while (rest >> std::ws && !rest.eof() && rest.peek() != '#') {
    if (rest.peek() == ';') {
      rest.get();
      commands.emplace_back();
      continue;
    }
    PilotArguments::Token token{.quoted = rest.peek() == '"'};
    if (token.quoted) {
      rest >> std::quoted(token.text);
    } else {
      while (rest.peek() != EOF && rest.peek() != ';' && !std::isspace(rest.peek())) {
        token.text += static_cast<char>(rest.get());
      }
    }
    commands.back().push_back(std::move(token));
  }
  return commands;
}

}  // namespace

std::string PilotArguments::Word() {
  if (tokens.empty()) throw RigError("An argument is missing");
  std::string word = std::move(tokens.front().text);
  tokens.pop_front();
  return word;
}

double PilotArguments::Number() {
  const std::string word = Word();
  if (const std::optional<double> number = ParseNumber(word)) return *number;
  throw RigError(word + " is not a number");
}

Target PilotArguments::NextTarget() {
  // The flag is read before Word() removes the token. Quotes make a label of anything, so "12,5"
  // is a text and 12,5 a point.
  if (!IsEmpty() && tokens.front().quoted) return Label(Word());
  const std::string word = Word();
  if (const std::size_t comma = word.find(','); comma != word.npos) {
    const auto x = ParseNumber(word.substr(0, comma));
    const auto y = ParseNumber(word.substr(comma + 1));
    // Unless both sides of the comma are numbers, the word is taken as a node's path.
    if (x && y) return Vec2(*x, *y);
  }
  return word;
}

class Pilot::PilotGame : public GameRig {
 public:
  PilotGame(GameRigOptions options, Pilot& pilot) : GameRig(std::move(options)), pilot(pilot) {}

 protected:
  void RunFrame(float seconds) override {
    for (const auto& [name, peer] : pilot.peers) peer->Listen();
    GameRig::RunFrame(seconds);
  }

 private:
  // Stays valid because the Pilot owns this rig.
  Pilot& pilot;
};

Pilot::Pilot() : faults(std::make_shared<NetworkFaults>()) {
  firstOptions.connect = [this](const std::filesystem::path& dataFolder) {
    // Options() is read when a connection is made, so a `developer` given before a restart counts.
    // While the rig is still being constructed, it yields firstOptions.
    return Connect(dataFolder, Options().developer);
  };
}

// The game and the other players go before the server that they are connected to.
Pilot::~Pilot() {
  rig.reset();
  peers.clear();
}

GameRig& Pilot::Game() {
  if (!rig) rig = std::make_unique<PilotGame>(firstOptions, *this);
  return *rig;
}

TestServer& Pilot::Server() {
  Game();
  return *server;
}

// A developer's back end grants any warlord, so a change of that starts a new one. The game takes
// the oldest connection for its own, so those of the other players are made again after it.
std::unique_ptr<Connection> Pilot::Connect(const std::filesystem::path& dataFolder,
                                           bool developer) {
  if (!server || server->Settings().grantsAnyWarlord != developer) {
    // The peers are connected to the old server, so they go before it does.
    peers.clear();
    server = std::make_unique<TestServer>(
        ServerSettings{.dataFolder = dataFolder, .grantsAnyWarlord = developer});
  }
  for (const auto& [name, peer] : peers) peer->connection.reset();
  std::unique_ptr<Connection> own = server->Connect(faults);
  for (const auto& [name, peer] : peers) peer->Rejoin(*server);
  return own;
}

void Pilot::Play(std::istream& script) {
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    for (Tokens& tokens : SplitIntoCommands(line)) {
      if (tokens.empty()) continue;
      // Copied now, since the tokens are moved away before an error may need the name.
      const std::string name = tokens.front().text;
      try {
        PilotArguments words(std::move(tokens));
        RunCommand(words);
      } catch (const std::exception& error) {
        throw RigError(fmt::format("line {}, {}: {}", lineNumber, name, error.what()));
      }
    }
  }
  // Reached only if no command threw. A script that never needed the game has nothing to quit.
  if (rig) rig->Quit();
}

void Pilot::RunCommand(PilotArguments& words) {
  const auto command = PilotCommand::Table().find(words.Word());
  if (command == PilotCommand::Table().end()) throw RigError("No such command (see --help)");
  command->second->action(*this, words);
  // Each action must take all its words. This is checked after the action has run, so its effect
  // has already happened.
  if (!words.IsEmpty()) throw RigError("One word too many: " + words.Word());
  std::fflush(stdout);
}

PilotCommand::PilotCommand(const char* name, const char* usage, const char* summary, Action action)
    : usage(usage), summary(summary), action(action) {
  Table().emplace(name, this);
}

std::map<std::string, const PilotCommand*>& PilotCommand::Table() {
  // A static inside the function exists from the first call, whichever source file's commands are
  // constructed first.
  static std::map<std::string, const PilotCommand*> table;
  return table;
}

}  // namespace sb
