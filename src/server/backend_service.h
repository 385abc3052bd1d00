// Runs the back end on a thread of its own, with a second one for password hashes, so that neither
// the network nor the game's window ever waits for the disk. Any thread may call it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/settings.h"

namespace sb {

class UnsentBytes;
struct SentAnswer;
struct WireRequest;

class BackendService {
 public:
  // Throws std::runtime_error when the store cannot be opened.
  explicit BackendService(ServerSettings settings);
  ~BackendService();

  // Requests are served in this order, except that one with a password can be overtaken. The reply
  // comes exactly once, after the commit, on any thread. With a count of the bytes that wait for
  // each address, an answer that would make the address hold too much is refused.
  void Submit(WireRequest request, std::string address, std::function<void(SentAnswer)> reply,
              UnsentBytes* unsent = nullptr);
  // Replies with the player of a ticket, or with the empty text.
  void Identify(std::string ticket, std::function<void(std::string playerId)> reply);

  // Answers what is waiting. Whatever is submitted afterwards is turned away.
  void Stop();

 private:
  struct Workers;
  std::unique_ptr<Workers> workers;
};

}  // namespace sb
