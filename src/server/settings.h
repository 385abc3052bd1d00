// How one back end is set up.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/version.h"
#include "server/accounts/secrets.h"
#include "server/shown_decks.h"

namespace sb {

class FunctionTable;
class ServerContent;

struct ServerSettings {
  std::filesystem::path dataFolder;
  // A game that is older than this asks its player to update.
  std::string publishedVersion{ProgramVersion()};
  // Where a browser reaches this server, for the link in a recovery mail.
  std::function<std::string()> publicUrl;

  bool grantsAnyWarlord = false;  // Earned or not: for a developer's own back end.
  PasswordCost passwordCost;
  bool durable = true;   // Every commit waits for the disk.
  bool threaded = true;  // Otherwise a request is served within the call that submits it.
  // The relay of the game's own back end forgets its rooms when it stops; a server's keeps them.
  bool keepsRelayRooms = false;

  // Null for those that ship with the program. Others must outlive the server.
  const ServerContent* content = nullptr;
  const FunctionTable* functions = nullptr;

  // Shared by the back end and the relay that serve the same players.
  std::shared_ptr<ShownDecks> shownDecks = std::make_shared<ShownDecks>();

  std::filesystem::path StoreFile() const { return dataFolder / "backend.sqlite"; }
  std::filesystem::path OutboxFolder() const { return dataFolder / "outbox"; }
  std::filesystem::path RelayRoomsFile() const { return dataFolder / "relay.sqlite"; }
};

}  // namespace sb
