/*
 * Splits an http or https address into the parts a connection needs, and refuses unusable ones
 * before anything is opened. Parse cuts views out of one string, copies the pieces into an
 * Endpoint and checks them only at the end. IsLoopback then decides whether plain HTTP may pass.
 */
#include "server/network/endpoint.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sb {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

bool IsLoopback(const std::string& host) {
  in_addr v4{};
  in6_addr v6{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

Endpoint Endpoint::Parse(const std::string& url, const std::filesystem::path& caFile) {
  std::string_view rest = url;
  const bool secure = TakePrefix(rest, "https://");
  if (!secure && !TakePrefix(rest, "http://")) {
    throw std::runtime_error("The address must begin with https:// or http://");
  }
  while (rest.ends_with('/')) rest.remove_suffix(1);

  Endpoint endpoint{.port = secure ? "443" : "80"};
  std::string_view host = rest.substr(0, rest.find('/'));
  endpoint.authority = host;
  endpoint.path = rest.substr(host.size());
  // In "[::1]" the last colon belongs to the address, so a closing bracket means that no port was
  // given. "[::1]:8080" gives port 8080 and leaves "[::1]", whose brackets go next.
  if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    endpoint.port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.ends_with(']') && TakePrefix(host, "[")) host.remove_suffix(1);
  endpoint.host = host;

  // Covers the path as well, since authority and path both go into the WebSocket handshake.
  const bool printable = std::ranges::all_of(rest, [](unsigned char c) { return std::isgraph(c); });
  if (!printable || host.empty() || endpoint.port.empty() ||
      endpoint.port.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error("The address has no usable host and port");
  }
  if (!secure && !IsLoopback(endpoint.host)) {
    throw std::runtime_error("Plain HTTP is for this computer only: use an https:// address");
  }
  if (secure) endpoint.tls = ClientTls(caFile);
  return endpoint;
}

}  // namespace sb
