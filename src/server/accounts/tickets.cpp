#include "server/accounts/tickets.h"

#include "base/clock.h"
#include "server/accounts/secrets.h"
#include "server/store/store.h"

namespace sb {
namespace {

// Well beyond the time after which the game signs in again by itself.
constexpr auto kTicketLifetime = std::chrono::hours(48);
constexpr int kTicketsPerPlayer = 16;

}  // namespace

std::string IssueTicket(Store& store, std::string_view playerId) {
  const std::string ticket = NewSecret();
  store.Run("INSERT INTO tickets VALUES (?, ?, ?)",
            {Digest(ticket), playerId, (Clock::UtcNow() + kTicketLifetime).UnixMs()});
  store.Run(R"(DELETE FROM tickets WHERE rowid IN
                 (SELECT rowid FROM tickets WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
            {playerId, kTicketsPerPlayer});
  return ticket;
}

std::string PlayerOfTicket(Store& store, std::string_view ticket) {
  return store.TextOf("SELECT player FROM tickets WHERE digest = ? AND expires > ?",
                      {Digest(ticket), Clock::UtcNow().UnixMs()});
}

void RevokeTickets(Store& store, std::string_view playerId) {
  store.Run("DELETE FROM tickets WHERE player = ?", {playerId});
}

}  // namespace sb
