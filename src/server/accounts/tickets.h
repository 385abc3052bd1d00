// A ticket is what a player gets for signing in and shows with every later request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace sb {

class Store;

// Whose a ticket is, and until when. The player is empty for a ticket that is unknown, expired or
// revoked. A ticket is known by its digest, never by itself.
struct TicketHolder {
  std::string playerId;
  std::string digest;
  std::int64_t expiresUnixMs = 0;
  SB_FIELDS(playerId, digest, expiresUnixMs)
};

// Tickets that have ceased to hold before their time, and with them whatever was opened with one.
struct RevokedTicket {
  std::string playerId;
  std::string digest;  // Empty for every ticket of the player.
};
using RevokedTickets = std::vector<RevokedTicket>;

// A player holds a few tickets at once; a new one revokes the oldest beyond those.
std::string IssueTicket(Store& store, std::string_view playerId, RevokedTickets& revoked);
// Empty for a ticket that is unknown, expired or revoked.
std::string PlayerOfTicket(Store& store, std::string_view ticket);
TicketHolder HolderOfTicket(Store& store, std::string_view ticket);
void RevokeTickets(Store& store, std::string_view playerId, RevokedTickets& revoked);

}  // namespace sb
