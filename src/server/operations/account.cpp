// Names, registration, the linked game-service id, and looking an account up.
#include "server/accounts/account_rules.h"
#include "server/accounts/names.h"
#include "server/accounts/secrets.h"
#include "server/operations/operation_table.h"
#include "server/store/store.h"

namespace sb {
namespace {

using enum BackendErrorCode;

// Measured in bytes, so an id in a multi-byte script reaches the limit with fewer characters.
constexpr std::size_t kMaxCustomIdBytes = 200;

// The two folded forms of one name, stored in the _key and _capitals_key columns. Each is compared
// only with columns of its own kind.
struct NameKeys {
  std::string asTyped;
  std::string inCapitals;
};

// Display names and user names share one space, so that a guest can always register under theirs.
// A name that only looks like another is taken as well. Returns the name's folded forms.
NameKeys CheckNameIsFree(OperationContext& call, const std::string& name) {
  AuthoredAccountRules().CheckName(name);
  NameKeys keys{FoldedName(name), FoldedCapitals(name)};
  // The caller's own row is left out by id, so players can change the spelling of their own name
  // or register under the display name they already hold.
  Require(!call.store.First(R"(SELECT 1 FROM players
                               WHERE (display_key = ?1 OR username_key = ?1
                                      OR display_capitals_key = ?2 OR username_capitals_key = ?2)
                                     AND id != ?3)",
                            {keys.asTyped, keys.inCapitals, call.caller.Id()}),
          "That name is taken.", UsernameNotAvailable);
  return keys;
}

NoResult SetDisplayName(OperationContext& call, const request::SetDisplayName& change) {
  const NameKeys keys = CheckNameIsFree(call, change.displayName);
  // The keys must change together with the name: CheckNameIsFree searches only the keys, so a name
  // stored without them would still seem free.
  call.store.Run(
      R"(UPDATE players SET display_name = ?, display_key = ?, display_capitals_key = ?
         WHERE id = ?)",
      {change.displayName, keys.asTyped, keys.inCapitals, call.caller.Id()});
  return {};
}

NoResult AddUsernamePassword(OperationContext& call, const request::AddUsernamePassword& login) {
  Require(!call.caller.IsRegistered(), "The account is registered already.", AlreadyRegistered);
  const NameKeys keys = CheckNameIsFree(call, login.username);
  AccountRules::CheckEmail(login.email);
  AuthoredAccountRules().CheckPassword(login.password);
  Require(!call.store.First("SELECT 1 FROM players WHERE email = ?", {login.email}),
          "Another account has this address.", EmailTaken);
  // An existing display name stays. Without one the user name fills in, and its two keys go with
  // it. The password is hashed only here, after every check, so a refused registration costs no
  // hashing.
  call.store.Run(
      R"(UPDATE players SET username = ?1, username_key = ?5, username_capitals_key = ?6,
                            email = ?2, password_hash = ?3,
                            display_name = coalesce(display_name, ?1),
                            display_key = coalesce(display_key, ?5),
                            display_capitals_key = coalesce(display_capitals_key, ?6)
         WHERE id = ?4)",
      {login.username, login.email, call.passwords.Hash(login.password), call.caller.Id(),
       keys.asTyped, keys.inCapitals});
  return {};
}

NoResult LinkCustomId(OperationContext& call, const request::LinkCustomId& link) {
  Require(!link.customId.empty() && link.customId.size() <= kMaxCustomIdBytes,
          "That is not an id.");
  const std::string linked = call.caller.Account().customId;
  // Linking the same id again succeeds without a write, so a client may repeat the request.
  if (linked == link.customId) return {};
  // This comes before the check of the caller's own link: a caller linked to A who asks for B,
  // which another account holds, is told that B is claimed, not that A is in the way.
  Require(!call.store.First("SELECT 1 FROM players WHERE custom_id = ?", {link.customId}),
          "The id is linked to another account.", LinkedIdentifierAlreadyClaimed);
  Require(linked.empty(), "The account is linked to another id.", NotAllowed);
  call.store.Run("UPDATE players SET custom_id = ? WHERE id = ?",
                 {link.customId, call.caller.Id()});
  return {};
}

NoResult UnlinkCustomId(OperationContext& call, const request::UnlinkCustomId&) {
  call.store.Run("UPDATE players SET custom_id = NULL WHERE id = ?", {call.caller.Id()});
  return {};
}

// The first field filled in decides, in the order id, display name, address; with none, the caller
// is meant. The display name is compared as it was typed, not by its folded keys.
std::string PlayerSought(OperationContext& call, const request::GetAccountInfo& lookup) {
  if (!lookup.playerId.empty()) return lookup.playerId;
  if (!lookup.displayName.empty()) {
    return call.store.TextOf("SELECT id FROM players WHERE display_name = ?", {lookup.displayName});
  }
  if (!lookup.email.empty()) {
    return call.store.TextOf("SELECT id FROM players WHERE email = ?", {lookup.email});
  }
  return call.caller.Id();
}

AccountInfo GetAccountInfo(OperationContext& call, const request::GetAccountInfo& lookup) {
  const AccountInfo account = call.PlayerWithId(PlayerSought(call, lookup)).Account();
  // Only the caller sees the whole account. For anyone else just the id and the display name are
  // filled in, and fields such as customId keep their defaults.
  if (account.playerId == call.caller.Id()) return account;
  return {account.playerId, account.displayName};
}

}  // namespace

void AddAccountOperations(OperationTable& table) {
  table.Add(SetDisplayName);
  table.Add(AddUsernamePassword);
  table.Add(LinkCustomId);
  table.Add(UnlinkCustomId);
  table.Add(GetAccountInfo);
}

}  // namespace sb
