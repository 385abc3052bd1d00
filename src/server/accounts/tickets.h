// A ticket is what a player gets for signing in and shows with every later request.
#pragma once

#include <string>
#include <string_view>

namespace sb {

class Store;

std::string IssueTicket(Store& store, std::string_view playerId);
// Empty for a ticket that is unknown, expired or revoked.
std::string PlayerOfTicket(Store& store, std::string_view ticket);
void RevokeTickets(Store& store, std::string_view playerId);

}  // namespace sb
