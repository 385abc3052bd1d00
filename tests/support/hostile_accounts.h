// What a client of its own making tries on the accounts of a server: accounts made only to earn one
// referrer its gifts, and names that only look like those that the server refuses.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/bound_client.h"

namespace sb {

// Makes that many guests, who each name one referrer; the referrer then collects every gift that
// waits. Returns the number of gifts collected.
int ReferralGiftsCollected(const std::string& url, int referred);

// Registers "Alda", and then tries, as another guest, each display name that only looks like a
// blocked word or like "Alda"; then has the owner take other names in turn, and tries a name that
// only looks like each. Returns those that the server let it take.
std::vector<std::string> LookalikeNamesTaken(const std::string& url);

// A thief who has a player's password signs in as the player and keeps a relay connection open; the
// player then resets the password by the link of a recovery mail in the server's outbox. Returns
// how many of the thief's later requests on that connection the relay answers.
int RevokedRelayAnswers(const std::string& url, const std::filesystem::path& dataFolder);

// A relay connection of a client of its own, opened with a ticket from a loopback address, which
// asks for the personal room of the ticket's player.
class TicketRelay {
 public:
  // Throws when the relay does not welcome the ticket's player.
  TicketRelay(const std::string& url, const std::string& ticket,
              const std::string& source = "127.0.0.1");

  // Enters the personal room and leaves it again. Returns how many of the two the relay answered.
  int Answers();
  // Whether the relay closes the connection within that time, without being asked anything. The
  // connection is of no further use.
  bool ClosesWithin(double seconds);

 private:
  BoundClient client;
  std::string playerId;
};

// A player signs in by device 17 times, and keeps a relay connection open with the first ticket,
// which the newest replaces. Returns how many requests on that connection the relay answers then.
int ReplacedTicketRelayAnswers(const std::string& url);

}  // namespace sb
