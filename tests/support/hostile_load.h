// What a client of its own making costs a server program that others share: requests and frames
// that are quick to write and slow to read, and large answers that it never reads.
#pragma once

#include <string>
#include <vector>

#include "protocol/wire.h"

namespace sb {

class ServerProcess;

// JSON texts of at most that many bytes: an object of as many short keys as fit, whose values
// are all `value`, and a list of as many of `item`.
std::string WideObject(std::size_t bytes, std::string_view value = "0");
std::string LongList(std::size_t bytes, std::string_view item = "0");

// Requests as large as the server takes, shaped to make reading them dear: wide objects and long
// lists wherever an operation or a function reads a record, a map or a list. The ticket is that of
// a player who has signed in.
struct HeavyRequest {
  std::string shape;
  WireRequest request;
};
std::vector<HeavyRequest> HeavyRequests(const std::string& ticket);

// Milliseconds from posting the request until its answer is in, the least of a few tries.
double AnswerMs(const std::string& url, const WireRequest& request);

// Frames as large as the relay takes: pings with a wide object, and with a long list.
std::string WidePing();
std::string LongPing();

// Milliseconds from sending the frame, that many times, until the relay answers a ping sent after
// them, the least of a few tries. Each try connects anew and says hello with the ticket.
double PongMs(const std::string& url, const std::string& ticket, const std::string& frame,
              int times);

// A player who has stored as much user data as an account may; its ticket.
std::string HoardingPlayer(const ServerProcess& server);

// How much the server's memory grows while clients from four addresses, as many from each as the
// server lets in, ask for the largest answer that one player can have and never read it. The
// server must listen on 127.0.0.1 and limit addresses; the clients come from 127.0.0.2 to 5.
double UnreadAnswersMegabytes(const ServerProcess& server);

}  // namespace sb
