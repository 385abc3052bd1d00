// An in-process back end and relay for tests: quick, without threads, and so repeatable under a
// virtual clock. Any number of clients and games can share one.
#pragma once

#include <memory>

#include "net/connection.h"
#include "server/settings.h"
#include "server/store/player.h"
#include "support/faulty_transport.h"
#include "support/temp_folder.h"

namespace sb {

class LocalServer;

// No threads, no waiting for the disk, and the cheapest password hash.
ServerSettings QuickServerSettings(ServerSettings settings = {});

class TestServer {
 public:
  // Without a data folder in the settings, it has a temporary one.
  explicit TestServer(ServerSettings settings = {});
  ~TestServer();

  std::unique_ptr<Connection> Connect(std::shared_ptr<NetworkFaults> faults = nullptr) const;
  // To a server that is down while it is killed.
  std::unique_ptr<Transport> NewTransport() const;

  // The server stops as if killed, once the transports to it have gone: it loses what it has not
  // written. The records stay open.
  void Kill();
  // Again, on the same folder.
  void Start();

  // Straight at the records, to set a scene up or to look at it.
  Store& Records() const { return *records; }
  Player PlayerWithId(const std::string& playerId) const { return {*records, playerId}; }
  const ServerSettings& Settings() const { return settings; }

 private:
  TempFolder folder;
  ServerSettings settings;
  std::shared_ptr<LocalServer> server;
  std::unique_ptr<Store> records;
};

}  // namespace sb
