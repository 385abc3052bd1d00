#include "support/hostile_accounts.h"

#include <fmt/format.h>

#include "protocol/records/progress_calls.h"
#include "protocol/requests.h"
#include "support/test_client.h"

namespace sb {

int ReferralGiftsCollected(const std::string& url, int referred) {
  TestClient referrer(Connection::Remote(url));
  const std::string referrerId = referrer.SignIn("referrer");
  for (int i = 0; i < referred; ++i) {
    TestClient guest(Connection::Remote(url));
    guest.SignIn(fmt::format("referred {}", i));
    const ServerFunctionResult answer =
        guest.Call("sendReferralRequest", ReferralArgs{referrerId, fmt::format("Guest {}", i)});
    if (answer.error) throw std::runtime_error("a referral is refused: " + answer.error->message);
  }

  const TextMap data = referrer.Ask(request::GetReadOnlyData{{"PendingReferralGifts"}});
  const auto found = data.find("PendingReferralGifts");
  const auto waiting = found == data.end()
                           ? std::vector<std::string>{}
                           : FromJson<std::vector<std::string>>(ParseJson(found->second));
  int collected = 0;
  for (const std::string& guestId : waiting) {
    if (!referrer.Call("collectReferralGift", guestId).error) ++collected;
  }
  return collected;
}

std::vector<std::string> LookalikeNamesTaken(const std::string& url) {
  TestClient owner(Connection::Remote(url));
  owner.SignIn("Alda's device");
  owner.Register("Alda");

  // Latin but for the letters written out: Cyrillic first, then Greek.
  const std::vector<std::string> names = {"\u0410dmin",                     // Admin
                                          "Sixb\u0430nners",                // Sixbanners
                                          "\u0430dministr\u0430tor",        // administrator
                                          "M\u043ed\u0435r\u0430t\u043er",  // Moderator
                                          "\u0410lda",                      // Alda
                                          "\u0391dmin",                     // Admin
                                          "\u039c\u03bfderator",            // Moderator
                                          "\u0391LD\u0391",                 // ALDA
                                          "\u0391ld\u03b1"};                // Alda
  TestClient guest(Connection::Remote(url));
  guest.SignIn("impostor");
  std::vector<std::string> taken;
  for (const std::string& name : names) {
    if (guest.CodeOf(request::SetDisplayName{name}) == BackendErrorCode::Success) {
      taken.push_back(name);
    }
  }
  return taken;
}

}  // namespace sb
