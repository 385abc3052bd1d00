/*
 * Checks growth in what an account stores against two running counts, one under the player's id
 * and one under the digest of the address it was made from. Change works out both before it writes
 * either, so a refusal leaves them alone. An account without an origin is counted for itself only.
 */
#include "server/store/holdings.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/accounts/secrets.h"
#include "server/refusal.h"
#include "server/store/store.h"

namespace sb {

std::string OriginOf(std::string_view address) {
  if (address.empty()) return {};
  return Digest(fmt::format("origin:{}", address));
}

std::int64_t Holdings::Of(const Allowance& allowance) const {
  return Held(playerId, allowance.kind);
}

void Holdings::Change(const Allowance& allowance, std::int64_t change) const {
  if (change == 0) return;
  const std::string origin = store->TextOf("SELECT origin FROM players WHERE id = ?", {playerId});
  const std::int64_t held = Held(playerId, allowance.kind);
  const auto beyondOwn = [&](std::int64_t bytes) {
    return std::max<std::int64_t>(bytes - allowance.ownPerAccount, 0);
  };
  // Only what lies above ownPerAccount reaches the origin. With 4 KiB of its own, an account that
  // goes from 3 to 5 KiB adds 1 KiB there.
  const std::int64_t originChange = beyondOwn(held + change) - beyondOwn(held);
  // Shrinking is not checked, so an account past its allowance can still give room back.
  if (change > 0) {
    Require(held + change <= allowance.perAccount, "The account holds all that it may.",
            BackendErrorCode::LimitReached);
    Require(origin.empty() || originChange == 0 ||
                Held(origin, allowance.kind) + originChange <= allowance.perOrigin,
            "The accounts made at this address hold all that they may.",
            BackendErrorCode::LimitReached);
  }
  Add(playerId, allowance.kind, change);
  if (!origin.empty() && originChange != 0) Add(origin, allowance.kind, originChange);
}

std::int64_t Holdings::Held(const std::string& holder, std::string_view kind) const {
  const auto row =
      store->First("SELECT amount FROM holdings WHERE holder = ? AND kind = ?", {holder, kind});
  return row ? row->Long(0) : 0;
}

void Holdings::Add(const std::string& holder, std::string_view kind, std::int64_t change) const {
  // The clamps keep a count from falling below 0: 100 with a change of -150 becomes 0.
  store->Run(R"(INSERT INTO holdings VALUES (?1, ?2, max(?3, 0))
                ON CONFLICT DO UPDATE SET amount = max(amount + ?3, 0))",
             {holder, kind, change});
}

}  // namespace sb
