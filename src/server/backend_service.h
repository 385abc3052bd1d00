// Runs the back end on a thread of its own, with a second one for password hashes, so that neither
// the network nor the game's window ever waits for the disk. Any thread may call it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/accounts/tickets.h"
#include "server/settings.h"
#include "server/store/player.h"

namespace sb {

struct Exchange;
class UnsentBytes;
struct SentAnswer;
struct WireRequest;

class BackendService {
 public:
  // Throws std::runtime_error when the store cannot be opened.
  explicit BackendService(ServerSettings settings);
  ~BackendService();

  // The requests of one address are served in this order, except that one with a password can be
  // overtaken; the addresses take turns. The reply comes exactly once, after the commit, on any
  // thread. With a count of the bytes that wait for each address, an answer that would make the
  // address hold too much is refused.
  void Submit(WireRequest request, std::string address, std::function<void(SentAnswer)> reply,
              UnsentBytes* unsent = nullptr);
  const ServerSettings& Settings() const;

  // Replies with the holder of a ticket, whose player is empty for a ticket that does not hold.
  void Identify(std::string ticket, std::string address,
                std::function<void(const TicketHolder& holder)> reply);
  // Replies with nothing when the store cannot tell. It takes its turn with the address's requests.
  void FindFriendCircle(std::string playerId, std::string address,
                        std::function<void(std::optional<FriendCircle>)> reply);

  // Told, on any thread, of each ticket that a request has revoked (or of every ticket of an
  // account): once that is committed, before the request is answered, in the order of the answers.
  // A watcher must last until Stop.
  void WatchRevocations(std::function<void(const RevokedTicket& revoked)> watcher);

  // Answers what is waiting. Whatever is submitted afterwards is turned away.
  void Stop();

 private:
  struct Workers;

  void Push(Exchange exchange);

  std::unique_ptr<Workers> workers;
};

}  // namespace sb
