// The game's way to its back end and relay. The program, or a test, keeps one for the whole run
// and polls it at the start of each frame; the game reaches it through Backend() and Relay().
#pragma once

#include <filesystem>
#include <memory>

#include "net/backend_client.h"
#include "net/relay_client.h"

namespace sb {

class Connection {
 public:
  // Runs the server inside this process. If its store cannot be opened, it is as if it were down.
  static std::unique_ptr<Connection> InProcess(const std::filesystem::path& dataFolder,
                                               bool forDeveloper = false);
  // Throws std::runtime_error for an address or a certificate file that cannot be used. Without a
  // file, the system's certificate authorities are trusted.
  static std::unique_ptr<Connection> Remote(const std::string& url,
                                            const std::filesystem::path& caFile = {});

  explicit Connection(std::unique_ptr<Transport> transport);
  ~Connection();

  // The clients of the current connection: the oldest that still exists. Further ones, as a test
  // makes for other players, are used through their members.
  static BackendClient& Backend();
  static RelayClient& Relay();
  static bool Exists();

  // Runs the callbacks of all that has arrived.
  void Poll();

 private:
  std::unique_ptr<Transport> transport;

 public:
  BackendClient backend;
  RelayClient relay;
};

}  // namespace sb
