// The built-in operations by name: the server's side of protocol/requests.h.
#pragma once

#include <functional>
#include <map>

#include "protocol/requests.h"
#include "server/accounts/tickets.h"
#include "server/call_context.h"
#include "server/rate_limiter.h"

namespace sb {

class PasswordWork;

// What is slowed down, so that nobody can guess passwords, fill the store with accounts or keep the
// password thread busy. An address may be shared by a school's worth of players.
struct AccountLimits {
  RateLimiter wrongPasswordsForAccount{{.burst = 5, .perSecond = 1 / 30.0}};
  RateLimiter wrongPasswordsFromAddress{{.burst = 100, .perSecond = 1 / 3.0}};
  RateLimiter newAccountsFromAddress{{.burst = 64, .perSecond = 1 / 60.0}};
  // Every password hashed or checked, right or wrong.
  RateLimiter passwordWorkFromAddress{{.burst = 64, .perSecond = 1 / 2.0}};
  // Once an address has spent those, or its wrong passwords, on whoever it was, an account that is
  // at home there still has a password checked now and then: its first in a while, for each
  // account and address, and for all of an address's accounts together no more than these. So
  // one player behind a school's address cannot shut the others out, and has only the share of
  // the accounts that it has made. Where an account is at home the store keeps.
  RateLimiter passwordsOfAccountAtAddress{{.burst = 1, .perSecond = 1 / 900.0}};
  RateLimiter passwordsAtHomeFromAddress{{.burst = 64, .perSecond = 1 / 5.0}};
  // Sign-ins with the right password: only who knows it can use these up.
  RateLimiter signInsForAccount{{.burst = 10, .perSecond = 1 / 60.0}};
};

struct OperationContext : CallContext {
  PasswordWork& passwords;
  AccountLimits& limits;
  // The tickets that the request has revoked: the relay then ends their connections too.
  RevokedTickets& revoked;
};

class OperationTable {
 public:
  struct Operation {
    bool isPublic;
    std::function<Json(OperationContext& call, const Json& body)> run;
  };

  OperationTable();

  template <class Request>
  void Add(typename Request::Answer (*handler)(OperationContext&, const Request&)) {
    operations[Request::kName] = {PublicRequest<Request>,
                                  [handler](OperationContext& call, const Json& body) {
                                    return ToJson(handler(call, FromJson<Request>(body)));
                                  }};
  }

  // Null when there is none.
  const Operation* Find(std::string_view name) const;

 private:
  std::map<std::string_view, Operation> operations;
};

void AddSignInOperations(OperationTable& table);
void AddRecoveryOperations(OperationTable& table);
void AddAccountOperations(OperationTable& table);
void AddPlayerDataOperations(OperationTable& table);
void AddShopOperations(OperationTable& table);
void AddSocialOperations(OperationTable& table);
void AddFunctionCall(OperationTable& table);

CombinedInfo CombinedInfoOf(const CallContext& call, const CombinedInfoParams& wanted);

}  // namespace sb
