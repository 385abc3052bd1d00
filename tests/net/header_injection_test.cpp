// A server's text never writes a request of its own into what the game sends.
#include <gmock/gmock.h>

#include "net/http_client.h"
#include "net/web_request.h"
#include "protocol/wire.h"
#include "server/network/endpoint.h"
#include "support/canned_http_server.h"
#include "support/test_client.h"

namespace sb {
namespace {

using enum BackendErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends its own header line, adds a header, closes the request with an empty line and begins a
// second one. The open X-A at the end would swallow whatever the client writes after the ticket.
constexpr char kSmugglingTicket[] =
    "abc\r\nX-Injected: yes\r\nContent-Length: 0\r\n\r\nPOST /api/Smuggled HTTP/1.1\r\nX-A: b";

// A successful sign-in, in which only the ticket varies. The canned server gives this same answer
// to every request.
std::string SignInAnswer(const std::string& ticket) {
  return JsonText({{"code", 0}, {"data", {{"playerId", "p"}, {"ticket", ticket}}}});
}

TEST(HeaderInjection, ATicketThatWouldEndItsHeaderIsRefusedAndNothingMoreIsSent) {
  // A whole second request, a bare line feed, a space, a letter outside ASCII and an empty ticket:
  // none of them can stand in the header.
  for (const std::string& ticket : {std::string(kSmugglingTicket), std::string("abc\ndef"),
                                    std::string("a b"), std::string("é"), std::string()}) {
    const CannedHttpServer server(SignInAnswer(ticket));
    TestClient client(Connection::Remote(server.Url()));
    EXPECT_EQ(client.CodeOf(request::LoginWithDeviceId{"device"}), InternalServerError);
    EXPECT_FALSE(client.Backend().IsLoggedIn());
    // The refused ticket leaves the client signed out, so this request fails before it reaches the
    // network. The server has seen the sign-in and nothing else.
    EXPECT_EQ(client.CodeOf(request::GetUserData{}), ServiceUnavailable);
    EXPECT_THAT(server.RequestLines(), ElementsAre("POST /api/LoginWithDeviceId HTTP/1.1"));
    EXPECT_EQ(server.Received().find("Injected"), std::string::npos);
  }
}

TEST(HeaderInjection, AHonestTicketGoesIntoEveryRequest) {
  // Holds every punctuation mark that a bearer token may have, so a check that is too strict fails
  // here.
  const std::string ticket = "0123456789abcdef-._~+/==";
  const CannedHttpServer server(SignInAnswer(ticket));
  TestClient client(Connection::Remote(server.Url()));
  EXPECT_EQ(client.CodeOf(request::LoginWithDeviceId{"device"}), Success);
  client.CodeOf(request::GetUserData{});
  EXPECT_THAT(server.RequestLines(), ElementsAre("POST /api/LoginWithDeviceId HTTP/1.1",
                                                 "POST /api/GetUserData HTTP/1.1"));
  // The line ends on both sides make sure that the ticket fills the header line whole and
  // unchanged.
  EXPECT_NE(server.Received().find("\r\nAuthorization: Bearer " + ticket + "\r\n"),
            std::string::npos);
}

// Whatever gave the text, a request that it would break is not sent at all.
TEST(HeaderInjection, ARequestWithABrokenHeaderOrPathIsNeverSent) {
  const CannedHttpServer server(R"({"code": 0})");
  // The breaks sit in the path, in a header's value and in its name, which may not hold a space or
  // be empty either. The text with a zero byte is given its length, as it would otherwise end at
  // that byte.
  const struct {
    std::string path;
    HttpClient::Headers headers;
  } kBroken[] = {
      {"/a\r\nX-Injected: yes", {}},
      {"/a b", {}},
      {"/a", {{"X-A", "b\r\nX-Injected: yes"}}},
      {"/a", {{"X-A", "b\nX-Injected: yes"}}},
      {"/a", {{"X-A", std::string("b\0c", 3)}}},
      {"/a", {{"X-A: b\r\nX-Injected", "yes"}}},
      {"/a", {{"X A", "b"}}},
      {"/a", {{"", "b"}}},
  };
  for (const auto& [path, headers] : kBroken) {
    // Waits for the outcome wherever the callback runs. A promise can be set only once, so a
    // second callback would show up as well.
    std::promise<HttpOutcome> outcome;
    HttpClient(Endpoint::Parse(server.Url())).Post(path, headers, "{}", [&](HttpOutcome given) {
      outcome.set_value(given);
    });
    const HttpOutcome refused = outcome.get_future().get();
    // Status 0 means that there was no HTTP answer, and the text has to blame the characters and
    // not the connection.
    EXPECT_EQ(refused.status, 0) << path;
    EXPECT_THAT(refused.text, testing::HasSubstr("characters")) << path;
  }
  EXPECT_EQ(WebRequest(server.Url(), {{"Authorization", "Basic a\r\nX-Injected: yes"}}, "{}")
                .Error()
                .empty(),
            false);
  // A tab is allowed inside a header's value, so this request must go through.
  EXPECT_EQ(WebRequest(server.Url(), {{"Authorization", "Basic a\tb"}}, "{}").Error(), "");
  // The one request that arrived is the one with the tab. None of the broken ones left even a
  // first line.
  EXPECT_THAT(server.RequestLines(), ElementsAre("POST / HTTP/1.1"));
}

}  // namespace
}  // namespace sb
