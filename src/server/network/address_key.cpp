/*
 * Turns a client's address into the text under which it is counted.
 */
#include "server/network/address_key.h"

#include <boost/asio/ip/network_v6.hpp>

namespace sb {
namespace {

constexpr unsigned short kHostPrefix = 64;

}  // namespace

std::string AddressKey(const boost::asio::ip::address& address) {
  namespace ip = boost::asio::ip;
  if (address.is_v4()) return address.to_string();
  const ip::address_v6 v6 = address.to_v6();
  // Tested before the cut to a /64, which would put every mapped IPv4 address into one network.
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  return ip::make_network_v6(v6, kHostPrefix).canonical().to_string();
}

}  // namespace sb
