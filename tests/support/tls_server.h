// A server on a real loopback port, with TLS and a certificate of its own, inside the test process.
#pragma once

#include "net/connection.h"
#include "server/backend_service.h"
#include "server/network/listener.h"
#include "support/temp_folder.h"

namespace sb {

// Self-signed, for the name "localhost" and no other.
struct TestCertificate {
  explicit TestCertificate(const std::filesystem::path& folder);

  std::filesystem::path certificate;
  std::filesystem::path key;
};

class TlsServer {
 public:
  TlsServer();

  std::string Url() const;
  std::unique_ptr<Connection> Connect() const { return Connection::Remote(Url(), tls.certificate); }

  TempFolder folder;
  TestCertificate tls{folder.Path()};

 private:
  BackendService backend;
  Listener listener;
};

}  // namespace sb
