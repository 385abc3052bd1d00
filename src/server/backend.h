// The back end without threads or sockets: requests in, committed answers out.
#pragma once

#include <functional>
#include <limits>
#include <span>

#include "protocol/wire.h"
#include "server/operations/operation_table.h"
#include "server/settings.h"
#include "server/store/store.h"
#include "server/unsent_bytes.h"

namespace sb {

// An answer as it leaves the back end, written once.
struct SentAnswer {
  BackendError error;
  std::string text;
  UnsentBytes::Share share;  // Of the unsent bytes of the caller's address, until it has gone out.
  bool forPlayer = false;    // The request was a signed-in player's.
};

// One request on its way through the server.
struct Exchange {
  WireRequest request;
  std::string address;
  std::function<void(SentAnswer)> reply;
  // Where the answers that wait for the caller's address are counted. An answer that would make
  // the address hold too much is refused, and changes nothing.
  UnsentBytes* unsent = nullptr;
  PasswordWork passwords;
  std::optional<SentAnswer> answer;
  // The tickets that the request has revoked, once its answer is committed.
  RevokedTickets revoked;
  // A question of the server's own, asked in place of the request's operation.
  std::function<Json(Store& store)> inquiry;
  bool byPlayer = false;  // Known once it has run.
};

class Backend {
 public:
  explicit Backend(ServerSettings settings);

  // Each request succeeds or fails on its own, but all share one commit: the wait for the disk is
  // what a request costs. One that is left without an answer needs its password work performed,
  // and is then served again. Returns how many of the batch were served: the first, and then more
  // while the batch has taken less than `budgetSeconds`, so that nobody waits long for its commit.
  // The rest are left as they were.
  std::size_t Serve(std::span<Exchange> batch,
                    double budgetSeconds = std::numeric_limits<double>::infinity());

  const ServerSettings settings;

 private:
  std::optional<SentAnswer> Attempt(Exchange& exchange);
  Json Run(Exchange& exchange);

  Store store;
  OperationTable operations;
  AccountLimits limits;
  // The KiB of the answers to each address beyond their first few: a small request may ask for a
  // large answer.
  RateLimiter answerKibToAddress{{.burst = 4096, .perSecond = 256}};
};

}  // namespace sb
