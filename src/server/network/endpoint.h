// Where a client connects to, and the certificates on either side of a connection.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sb {

struct TlsContext;

// Both throw std::runtime_error for a file that cannot be used.
std::shared_ptr<TlsContext> ServerTls(const std::filesystem::path& certificate,
                                      const std::filesystem::path& key);
// Without a file, it trusts the system's authorities.
std::shared_ptr<TlsContext> ClientTls(const std::filesystem::path& caFile);

struct Endpoint {
  // Throws std::runtime_error for what is no http or https address, and for plain HTTP to anywhere
  // but loopback.
  static Endpoint Parse(const std::string& url, const std::filesystem::path& caFile = {});

  std::string authority;  // Host and port, as the address gave them.
  std::string host;
  std::string port;
  std::string path;                 // Without a closing slash.
  std::shared_ptr<TlsContext> tls;  // Null for plain HTTP.
};

bool IsLoopback(const std::string& host);

}  // namespace sb
