// What a built-in operation or a server-side function works with. It runs alone and as a whole:
// nothing else touches the store meanwhile, and if it refuses, nothing has happened.
#pragma once

#include "server/refusal.h"
#include "server/store/leaderboard.h"
#include "server/store/player.h"

namespace sb {

class ServerContent;
struct ServerSettings;

struct CallContext {
  Store& store;
  const ServerSettings& settings;
  Player caller;                  // Signed in, except in the operations that sign a player in.
  DateTime now;                   // UTC.
  std::string clientVersion;      // From a function's envelope, if it has one.
  std::vector<std::string> logs;  // A function's lines for the caller's log.
  std::string address;            // The caller's. Empty when addresses are not limited.

  const ServerContent& Content() const;
  // Refuses an id that no player has.
  Player PlayerWithId(const std::string& playerId) const;
  Leaderboard Board(const std::string& statistic) const { return {store, statistic}; }
  // State of the whole game that no client sees, such as the results of a tournament.
  DataBag SharedData() const { return {store, "", "private"}; }
};

}  // namespace sb
