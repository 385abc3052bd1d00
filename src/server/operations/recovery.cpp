// A forgotten password: the mail in the outbox, and the single use of its link.
#include "base/files.h"
#include "protocol/wire.h"
#include "server/accounts/account_rules.h"
#include "server/accounts/tickets.h"
#include "server/operations/operation_table.h"
#include "server/settings.h"
#include "server/store/store.h"

namespace sb {
namespace {

using enum BackendErrorCode;

// The mail's text promises the same hour, so the two have to change together.
constexpr auto kLinkLifetime = std::chrono::hours(1);
constexpr auto kTimeBetweenMails = std::chrono::minutes(5);

// A template for fmt with named arguments. The blank line after the headers ends them, and a
// literal brace added to the text would have to be doubled.
constexpr char kMail[] = R"(To: {email}
Subject: Your Six Banners password
Date: {date}
MIME-Version: 1.0
Content-Type: text/plain; charset=utf-8

Hello {name},

To choose a new password, open this link within the hour. It works once.

{link}

If you did not ask for this, ignore it: your password stays as it is.
)";

// Reads the row by position: 0 is the id, 1 the user name and 2 the address, in the order that
// SendRecoveryEmail selects them.
void WriteMail(const OperationContext& call, const Row& account, const std::string& token) {
  const std::string link =
      fmt::format("{}{}?token={}", call.settings.publicUrl(), kResetPath, token);
  const std::string mail =
      fmt::format(kMail, fmt::arg("email", account.Text(2)), fmt::arg("name", account.Text(1)),
                  fmt::arg("date", call.now.Format("%d %b %Y %T +0000")), fmt::arg("link", link));
  const std::filesystem::path outbox = call.settings.OutboxFolder();
  // The time goes down to the second and the player's id follows, so mails to different players in
  // the same second get different names.
  const std::string name =
      fmt::format("{}-{}.eml", call.now.Format("%Y%m%d-%H%M%S"), account.Text(0));
  std::filesystem::create_directories(outbox);
  if (const std::error_code error = WriteFileAtomically(outbox / name, mail)) {
    throw std::system_error(error, "the outbox cannot be written");
  }
}

NoResult SendRecoveryEmail(OperationContext& call, const request::SendRecoveryEmail& recovery) {
  AccountRules::CheckEmail(recovery.email);
  const auto account =
      call.store.First("SELECT id, username, email FROM players WHERE email = ?", {recovery.email});
  Require(account.has_value(), "No account has this address.", AccountNotFound);
  const std::string playerId = account->Text(0);
  // After a mail at 12:00 another is refused until 12:05. At 12:05 exactly, 12:00 is no longer
  // later than the limit, and a new one may go out.
  Require(!call.store.First("SELECT 1 FROM password_resets WHERE player = ? AND created > ?",
                            {playerId, (call.now - kTimeBetweenMails).UnixMs()}),
          "A mail has just been sent.", TooManyRequests);

  // The token itself goes only into the mail. The store gets its digest, from which the link
  // cannot be rebuilt.
  const std::string token = NewSecret();
  call.store.Run("REPLACE INTO password_resets VALUES (?, ?, ?)",
                 {playerId, Digest(token), call.now.UnixMs()});
  WriteMail(call, *account, token);
  return {};
}

NoResult SetNewPassword(OperationContext& call, const request::SetNewPassword& reset) {
  // One statement both checks the link and uses it up, so of two requests with the same token only
  // one gets the player back. A link made at 12:00 is found until just before 13:00; one that is
  // too old matches nothing, like an unknown one.
  const std::string playerId = call.store.TextOf(
      "DELETE FROM password_resets WHERE digest = ? AND created > ? "
      "RETURNING player",
      {Digest(reset.token), (call.now - kLinkLifetime).UnixMs()});
  Require(!playerId.empty(), "This link has expired or has been used.", ResetLinkExpired);
  AuthoredAccountRules().CheckPassword(reset.password);
  call.store.Run("UPDATE players SET password_hash = ? WHERE id = ?",
                 {call.passwords.Hash(reset.password), playerId});
  // Tickets issued under the old password must not outlive it: whoever signed in with it has to
  // sign in again.
  RevokeTickets(call.store, playerId, call.revoked);
  return {};
}

}  // namespace

void AddRecoveryOperations(OperationTable& table) {
  table.Add(SendRecoveryEmail);
  table.Add(SetNewPassword);
}

}  // namespace sb
