// Serves the back end and the relay on one port, from a thread of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sb {

class BackendService;

struct ListenSettings {
  std::string address = "127.0.0.1";
  int port = 0;  // 0 for any that is free.
  std::filesystem::path tlsCertificate;
  std::filesystem::path tlsKey;
  bool limitAddresses = true;
  bool resetPageOnly = false;
  // Where the relay keeps the rooms of matches across restarts. Empty: in memory only.
  std::filesystem::path roomsFile;
};

class Listener {
 public:
  // Throws std::runtime_error when it cannot listen, and for plain HTTP on anything but loopback.
  Listener(BackendService& backend, const ListenSettings& settings);
  // Stops the back end first, so that every request under way is answered.
  ~Listener();

  std::string Url() const;

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace sb
