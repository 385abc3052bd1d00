// Signing in by device, by user name or by mail address, and forgetting a device.
#include "server/accounts/secrets.h"
#include "server/accounts/tickets.h"
#include "server/functions/connection.h"
#include "server/operations/operation_table.h"
#include "server/store/holdings.h"
#include "server/store/store.h"

namespace sb {
namespace {

using enum BackendErrorCode;

constexpr std::size_t kMaxDeviceIdBytes = 200;
// Where an account that has signed in with its right password is at home, and how many such places
// it keeps, the latest.
constexpr auto kAtHomeFor = std::chrono::hours(30 * 24);
constexpr int kHomesKept = 16;

// The platform is part of the digest, so equal ids on two platforms are two devices. Its number
// goes into what is stored: renumbering DevicePlatform would cut every linked device off from its
// account.
std::string DeviceDigest(DevicePlatform platform, std::string_view deviceId) {
  return Digest(fmt::format("{}:{}", static_cast<int>(platform), deviceId));
}

// The common end of every sign-in. The caller is set first because CombinedInfoOf reads it, and
// the account is settled before that, so the answer shows its state afterwards. Members in braces
// are evaluated in order: the ticket is issued before the information is gathered.
LoginResult SignIn(OperationContext& call, const std::string& playerId,
                   const CombinedInfoParams& wanted, bool newlyCreated = false) {
  call.caller = Player(call.store, playerId);
  SettleAccount(call);
  return {playerId, IssueTicket(call.store, playerId, call.revoked), newlyCreated,
          CombinedInfoOf(call, wanted)};
}

std::string CreateAccount(OperationContext& call) {
  // A call without an address is not limited.
  Require(call.address.empty() || call.limits.newAccountsFromAddress.TryTake(call.address),
          "Too many accounts have been created from this address.", TooManyRequests);
  std::string playerId;
  // Draws again in the unlikely case that the id is already in use.
  do {
    playerId = NewId();
  } while (Player(call.store, playerId).Exists());
  const std::string origin = OriginOf(call.address);
  // An unknown origin is stored as NULL, which equals nothing in SQL, so IsAtHome never matches
  // such an account by its origin.
  call.store.Run("INSERT INTO players (id, created, origin) VALUES (?, ?, ?)",
                 {playerId, call.now.UnixMs(), origin.empty() ? SqlValue() : SqlValue(origin)});
  return playerId;
}

LoginResult LoginWithDeviceId(OperationContext& call, const request::LoginWithDeviceId& login) {
  Require(!login.deviceId.empty() && login.deviceId.size() <= kMaxDeviceIdBytes,
          "That is not a device id.");
  const std::string digest = DeviceDigest(login.platform, login.deviceId);
  std::string playerId = call.store.TextOf("SELECT player FROM devices WHERE digest = ?", {digest});
  const bool isNew = playerId.empty();
  if (isNew) {
    Require(login.createAccount, "This device has no account.", AccountNotFound);
    playerId = CreateAccount(call);
  }
  // Written at every sign-in and not only for a new device, because the time kept here lets
  // UnlinkDeviceId find the device used last.
  call.store.Run("REPLACE INTO devices VALUES (?, ?, ?)", {digest, playerId, call.now.UnixMs()});
  return SignIn(call, playerId, login.info, isNew);
}

// Made there, or signed in there with its right password lately.
bool IsAtHome(OperationContext& call, const std::string& playerId) {
  // Either half of the union is enough. A home place counts only if its last sign-in is less than
  // 30 days old, while the origin of the account does not expire.
  return call.store
      .First(R"(SELECT 1 FROM players WHERE id = ?1 AND origin = ?2
                UNION ALL SELECT 1 FROM home_places
                WHERE player = ?1 AND origin = ?2 AND signed_in > ?3)",
             {playerId, OriginOf(call.address), (call.now - kAtHomeFor).UnixMs()})
      .has_value();
}

// Kept with the account, so that neither a restart nor a crowd of other accounts forgets it.
void NoteHome(OperationContext& call, const std::string& playerId) {
  // A known place only gets a new time, so signing in repeatedly from one place uses up one of the
  // 16 and not several.
  call.store.Run(R"(INSERT INTO home_places VALUES (?1, ?2, ?3)
                    ON CONFLICT DO UPDATE SET signed_in = ?3)",
                 {playerId, OriginOf(call.address), call.now.UnixMs()});
  // Skips the 16 latest places and deletes the rest; LIMIT -1 sets no limit, but SQLite needs one
  // before OFFSET. With 17 places the oldest goes.
  call.store.Run(R"(DELETE FROM home_places WHERE player = ?1 AND origin IN
                      (SELECT origin FROM home_places WHERE player = ?1
                       ORDER BY signed_in DESC LIMIT -1 OFFSET ?2))",
                 {playerId, kHomesKept});
}

// Whether the address may pay for the password's check, or else the account's own share; refuses
// when neither may. The address pays whenever it can, and that counts as the account's too.
void PayForCheck(OperationContext& call, const std::string& playerId) {
  // Called only with an address, and before the password is verified, so that a refusal saves the
  // work.
  AccountLimits& limits = call.limits;
  const std::string place = playerId + call.address;
  const bool addressMayPay = !limits.passwordWorkFromAddress.IsExhausted(call.address) &&
                             !limits.wrongPasswordsFromAddress.IsExhausted(call.address);
  if (addressMayPay) {
    // The result does not matter, since the address pays in any case. Taking it still uses up the
    // account's single check here, which comes back after 900 seconds, so the account does not get
    // an extra one as soon as the address runs out.
    limits.passwordsOfAccountAtAddress.TryTake(place);
    return;
  }
  // All three conditions are tested before anything is taken, so a refusal uses up neither share.
  Require(IsAtHome(call, playerId) && !limits.passwordsOfAccountAtAddress.IsExhausted(place) &&
              !limits.passwordsAtHomeFromAddress.IsExhausted(call.address),
          limits.passwordWorkFromAddress.IsExhausted(call.address)
              ? "Too many passwords from this address. Wait a little."
              : "Too many wrong passwords. Wait a little.",
          TooManyRequests);
  limits.passwordsOfAccountAtAddress.TryTake(place);
  limits.passwordsAtHomeFromAddress.TryTake(call.address);
  call.passwords.PayFromAccountShare();
}

// An account is slowed for one address at a time, so that a stranger cannot lock its owner out.
LoginResult SignInWithPassword(OperationContext& call, const std::optional<Row>& account,
                               const std::string& password, const CombinedInfoParams& wanted) {
  Require(account.has_value(), "There is no such account.", AccountNotFound);
  const std::string playerId = account->Text(0);
  const std::string hash = account->Text(1);
  const std::string attempt = playerId + call.address;
  AccountLimits& limits = call.limits;
  // Tested before the password, so even the right one is refused while the limit is spent: after
  // five quick wrong ones, another try comes free every 30 seconds. The key joins player and
  // address, so other addresses are not affected.
  Require(!limits.wrongPasswordsForAccount.IsExhausted(attempt),
          "Too many wrong passwords. Wait a little.", TooManyRequests);
  Require(!limits.signInsForAccount.IsExhausted(playerId),
          "This account has signed in too often. Wait a little.", TooManyRequests);
  // A password that has been verified before is not charged for, so a returning player can sign in
  // even when the address has spent its share.
  if (!call.address.empty() && !call.passwords.HasVerified(hash, password)) {
    PayForCheck(call, playerId);
  }

  if (!call.passwords.Verify(hash, password)) {
    // A wrong password counts twice: against this account at this address, and against the address
    // for all accounts, which catches one that tries many accounts a few times each.
    limits.wrongPasswordsForAccount.TryTake(attempt);
    if (!call.address.empty()) limits.wrongPasswordsFromAddress.TryTake(call.address);
    Refuse("The password is wrong.", WrongPassword);
  }
  limits.signInsForAccount.TryTake(playerId);
  // Noted only after the right password, because being at home opens the account's own share in
  // PayForCheck, which a mere attempt must not earn.
  if (!call.address.empty()) NoteHome(call, playerId);
  return SignIn(call, playerId, wanted);
}

LoginResult LoginWithEmail(OperationContext& call, const request::LoginWithEmail& login) {
  // SignInWithPassword reads the row by position, so the id has to come first and the hash second,
  // here and in LoginWithUsername.
  const auto account =
      call.store.First("SELECT id, password_hash FROM players WHERE email = ?", {login.email});
  return SignInWithPassword(call, account, login.password, login.info);
}

LoginResult LoginWithUsername(OperationContext& call, const request::LoginWithUsername& login) {
  const auto account = call.store.First("SELECT id, password_hash FROM players WHERE username = ?",
                                        {login.username});
  return SignInWithPassword(call, account, login.password, login.info);
}

NoResult UnlinkDeviceId(OperationContext& call, const request::UnlinkDeviceId& unlink) {
  const std::string& playerId = call.caller.Id();
  // Without a device id, the device used last is meant.
  const std::string digest =
      unlink.deviceId.empty()
          ? call.store.TextOf("SELECT digest FROM devices WHERE player = ? ORDER BY last_used DESC",
                              {playerId})
          : DeviceDigest(DevicePlatform::Android, unlink.deviceId);
  // The player is part of the condition, so knowing the id of someone else's device is not enough
  // to unlink it; that ends in NotFound, as for an unknown device.
  const int unlinked =
      call.store.Run("DELETE FROM devices WHERE digest = ? AND player = ?", {digest, playerId});
  Require(unlinked > 0, "That device is not linked to this account.", NotFound);
  return {};
}

}  // namespace

void AddSignInOperations(OperationTable& table) {
  table.Add(LoginWithDeviceId);
  table.Add(LoginWithEmail);
  table.Add(LoginWithUsername);
  table.Add(UnlinkDeviceId);
}

}  // namespace sb
