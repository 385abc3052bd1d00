/*
 * Issues, looks up and revokes sign-in tickets, keeping only their digests in the table. A lookup
 * digests the ticket it is shown and searches for that. Revoking deletes the rows and also appends
 * to the caller's list, which is never cleared here.
 */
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

std::string IssueTicket(Store& store, std::string_view playerId, RevokedTickets& revoked) {
  const std::string ticket = NewSecret();
  store.Run("INSERT INTO tickets VALUES (?, ?, ?)",
            {Digest(ticket), playerId, (Clock::UtcNow() + kTicketLifetime).UnixMs()});
  // Newest first, the offset skips the 16 to keep and LIMIT -1 takes all the rest, so a 17th
  // ticket drops the lowest rowid. Expired rows count towards the 16 as well.
  const std::vector<Row> dropped = store.Rows(
      R"(DELETE FROM tickets WHERE rowid IN
           (SELECT rowid FROM tickets WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)
         RETURNING digest)",
      {playerId, kTicketsPerPlayer});
  for (const Row& row : dropped) revoked.push_back({std::string(playerId), row.Text(0)});
  return ticket;
}

std::string PlayerOfTicket(Store& store, std::string_view ticket) {
  return store.TextOf("SELECT player FROM tickets WHERE digest = ? AND expires > ?",
                      {Digest(ticket), Clock::UtcNow().UnixMs()});
}

TicketHolder HolderOfTicket(Store& store, std::string_view ticket) {
  const std::string digest = Digest(ticket);
  const std::optional<Row> found =
      store.First("SELECT player, expires FROM tickets WHERE digest = ? AND expires > ?",
                  {digest, Clock::UtcNow().UnixMs()});
  // The empty player id marks the failure.
  if (!found) return {};
  return {found->Text(0), digest, found->Long(1)};
}

void RevokeTickets(Store& store, std::string_view playerId, RevokedTickets& revoked) {
  store.Run("DELETE FROM tickets WHERE player = ?", {playerId});
  // One entry covers all the player's tickets, and is added even when no row was deleted.
  revoked.push_back({std::string(playerId), ""});
}

}  // namespace sb
