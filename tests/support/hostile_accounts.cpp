#include "support/hostile_accounts.h"

#include <fmt/format.h>

#include <set>

#include "base/files.h"
#include "protocol/records/progress_calls.h"
#include "protocol/relay_messages.h"
#include "protocol/requests.h"
#include "support/bound_client.h"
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
  // The owner takes the first name of each pair in turn, and the impostor tries the second. Neither
  // folds to a Latin letter, or both are of one alphabet.
  const std::pair<std::string, std::string> pairs[] = {{"Гром", "Γром"},    // Г and Γ
                                                       {"Пётр", "Πётр"},    // П and Π
                                                       {"Фёдор", "Φёдор"},  // Ф and Φ
                                                       {"Đorđe", "Ðorđe"},  // Đ and Ð
                                                       {"Зорро", "3орро"},  // З and 3
                                                       {"Rĳk", "Rijk"},     // ĳ and ij
                                                       {"Ivo", "lvo"},      // I and l
                                                       {"Otto", "0tto"},    // O and 0
                                                       {"Kim", "Kirn"},     // m and rn
                                                       {"Ѳома", "Θома"}};   // Ѳ and Θ

  TestClient guest(Connection::Remote(url));
  guest.SignIn("impostor");
  std::vector<std::string> taken;
  const auto tryName = [&](const std::string& name) {
    if (guest.CodeOf(request::SetDisplayName{name}) == BackendErrorCode::Success) {
      taken.push_back(name);
    }
  };
  for (const std::string& name : names) tryName(name);
  for (const auto& [owned, lookalike] : pairs) {
    owner.Ask(request::SetDisplayName{owned});
    tryName(lookalike);
  }
  return taken;
}

namespace {

constexpr char kStolenPassword[] = "stolen horse battery";

// The token of the newest link in the outbox.
std::string ResetToken(const std::filesystem::path& outbox) {
  std::set<std::filesystem::path> mails(std::filesystem::directory_iterator(outbox), {});
  if (mails.empty()) throw std::runtime_error("no recovery mail has been written");
  const std::string mail = ReadFile(*mails.rbegin()).value();
  const std::size_t start = mail.find("token=") + 6;
  return mail.substr(start, mail.find('\n', start) - start);
}

bool Answered(const std::optional<WireAnswer>& answer) { return answer && !answer->error; }

}  // namespace

int RevokedRelayAnswers(const std::string& url, const std::filesystem::path& dataFolder) {
  BoundClient owner(url, "127.0.0.1");
  owner.Register("Robbed", kStolenPassword);

  BoundClient thief(url, "127.0.0.9");
  const auto signedIn = thief.SignIn("Robbed", kStolenPassword);
  if (!Answered(signedIn)) throw std::runtime_error("the thief cannot sign in");
  const std::string ticket = signedIn->data.at("ticket").get<std::string>();
  if (!thief.OpenRelay() || !thief.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60}))) {
    throw std::runtime_error("the thief cannot open the relay");
  }
  const std::optional<std::string> welcome = thief.ReadFrame();
  if (!welcome || welcome->find("Welcome") == std::string::npos)
    throw std::runtime_error("no welcome");
  const std::string ownerId = ParseJson(*welcome).at(1).at("playerId").get<std::string>();
  const std::string enter = relay::Encode(relay::EnterRoom{.name = ownerId, .mayCreate = true});
  const std::string leave = relay::Encode(relay::LeaveRoom{});
  if (!thief.SendFrame(enter) || !thief.ReadFrame() || !thief.SendFrame(leave) ||
      !thief.ReadFrame()) {
    throw std::runtime_error("the thief cannot enter the room");
  }

  const std::string email = R"({"email": "Robbed@example.org"})";
  if (!Answered(owner.Ask("SendRecoveryEmail", email))) {
    throw std::runtime_error("no recovery mail is sent");
  }
  const Json reset = {{"token", ResetToken(dataFolder / "outbox")},
                      {"password", "a new horse battery"}};
  if (!Answered(owner.Ask("SetNewPassword", JsonText(reset)))) {
    throw std::runtime_error("the password cannot be reset");
  }

  int answers = 0;
  for (int i = 0; i < 3; ++i) {
    if (!thief.SendFrame(i % 2 ? leave : enter) || !thief.ReadFrame()) break;
    ++answers;
  }

  // The owner's new ticket opens the relay as before.
  BoundClient again(url, "127.0.0.1");
  const auto renewed = again.SignIn("Robbed", "a new horse battery");
  if (!Answered(renewed) || !again.OpenRelay() ||
      !again.SendFrame(
          relay::Encode(relay::Hello{renewed->data.at("ticket").get<std::string>(), "1.0", 60})) ||
      !again.ReadFrame() || !again.SendFrame(enter) || !again.ReadFrame()) {
    throw std::runtime_error("the owner cannot use the relay again");
  }
  return answers;
}

TicketRelay::TicketRelay(const std::string& url, const std::string& ticket,
                         const std::string& source)
    : client(url, source) {
  if (!client.OpenRelay() || !client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60}))) {
    throw std::runtime_error("the relay cannot be opened");
  }
  const std::optional<std::string> welcome = client.ReadFrame();
  if (!welcome || welcome->find("Welcome") == std::string::npos) {
    throw std::runtime_error("the relay does not welcome the ticket");
  }
  playerId = ParseJson(*welcome).at(1).at("playerId").get<std::string>();
}

int TicketRelay::Answers() {
  const std::string enter = relay::Encode(relay::EnterRoom{.name = playerId, .mayCreate = true});
  const std::string leave = relay::Encode(relay::LeaveRoom{});
  int answers = 0;
  for (const std::string& frame : {enter, leave}) {
    if (!client.SendFrame(frame) || !client.ReadFrame()) break;
    ++answers;
  }
  return answers;
}

bool TicketRelay::ClosesWithin(double seconds) { return client.ClosesWithin(seconds); }

int ReplacedTicketRelayAnswers(const std::string& url) {
  BoundClient player(url, "127.0.0.1");
  const std::string oldest = player.SignIn("a device of many");
  TicketRelay relay(url, oldest);
  if (relay.Answers() != 2) throw std::runtime_error("the relay does not answer the player");
  for (int i = 0; i < 16; ++i) {
    if (player.SignIn("a device of many").empty()) throw std::runtime_error("cannot sign in");
  }
  if (Answered(player.Ask("GetAccountInfo", "{}", oldest))) {
    throw std::runtime_error("the back end still takes the oldest ticket");
  }
  return relay.Answers();
}

}  // namespace sb
