// What a client of its own making takes of the network that all players share: every connection
// the server holds, request bodies that never end, and large answers asked for again and again.
// The server must listen on 127.0.0.1 and limit addresses; the hostile clients come from
// 127.0.0.2 on, and the honest ones from 127.0.0.1 and 127.0.0.200.
#pragma once

#include <string>
#include <vector>

namespace sb {

class ServerProcess;

// Lets this process hold that many sockets.
void AllowManySockets();

// Of `tries` new connections from a fresh address, each of which signs in, how many were served
// while `addresses` addresses held as many idle connections as the server lets each one hold.
// When `rejoin` is given, a player who signed in before them, from 127.0.0.1, also tries to come
// back on the relay with a new connection, and counts as one more try.
int HonestConnectsWhileFull(const ServerProcess& server, int addresses, int tries, bool rejoin);

// What the server spends on each connection that it turns away while full: from one of 32
// addresses that hold all they may, and from one of `addresses` addresses that hold one each, for
// which it looks for a larger address to make room. Microseconds of its processor, from knocks of
// `seconds`.
struct KnockCosts {
  double fromFullAddress;
  double fromSmallAddress;
};
KnockCosts CostOfKnocksAtAFullServer(const ServerProcess& server, int addresses, double seconds);

// Megabytes of the server's memory held while `addresses` addresses open as many connections as
// the server takes, each with a request whose body of 128 KiB never ends; and what it still holds
// `settleSeconds` after they closed.
struct HeldMemory {
  double whileHeld;
  double afterClosing;
};
HeldMemory UnfinishedBodiesMegabytes(const ServerProcess& server, int addresses,
                                     double settleSeconds);

// `addresses` addresses with `connections` each ask for a player's user data of about 240 KB, one
// request after the other on each connection, for that long; an honest player asks for its own
// small user data meanwhile.
struct AnswerFlood {
  double kibPerSecondToOneAddress;  // The most that one address got.
  std::vector<double> honestMs;
};
AnswerFlood FloodWithLargeAnswers(const ServerProcess& server, int addresses, int connections,
                                  double seconds);

}  // namespace sb
