// What the per-address limits count a client by. An IPv6 host is usually given a whole /64, and can
// pick any address within it, so the /64 is one client; IPv4 counts address by address.
#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>

namespace sb {

// "192.0.2.7", or "2001:db8:1:2::/64" for every address of that network. An IPv4 address that
// arrives mapped into IPv6 counts as itself.
std::string AddressKey(const boost::asio::ip::address& address);

}  // namespace sb
