/*
 * Runs the back end and the relay over real connections, with and without TLS, and checks which
 * addresses and certificates are accepted. Clients are driven by waiting: Ask and CodeOf give the
 * answer to one request, and WaitUntil runs the client until a condition holds. The server is
 * stopped in the middle of two tests, to see how a client takes the loss and how it goes on after
 * a restart.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "net/relay_view.h"
#include "net/web_request.h"
#include "protocol/wire.h"
#include "server/network/endpoint.h"
#include "support/server_process.h"
#include "support/test_client.h"
#include "support/tls_server.h"

namespace sb {
namespace {

using enum BackendErrorCode;
using namespace request;

struct Talker {
  explicit Talker(TestClient& client) : view(client.Relay(), "Chat") {
    // The handler is in place before the connection is made, so no line can come too early for it.
    // It is bound to this object, which therefore has to stay where it is.
    view.On("Say", this, &Talker::Say);
    client.Relay().Connect("1.0");
    // Joining is possible only from the lobby, so the constructor waits for one state before it
    // asks for the next. A finished Talker is in the room.
    client.WaitUntil([&] { return client.Relay().InLobby(); });
    client.Relay().JoinOrCreateRoom("room", {});
    client.WaitUntil([&] { return client.Relay().InRoom(); });
  }

  void Say(const std::string& line) { lines.push_back(line); }

  RelayView view;
  std::vector<std::string> lines;
};

TEST(Network, TwoPlayersUseTheBackEndAndTheRelayOverTls) {
  // Optional, so that the server can be taken away while both clients still live.
  std::optional<TlsServer> server(std::in_place);
  TestClient ann(server->Connect()), bob(server->Connect());
  ann.SignIn("ann");
  bob.SignIn("bob");
  ann.Register("Ann");
  EXPECT_EQ(bob.CodeOf(LoginWithUsername{"Ann", "a guess"}), WrongPassword);
  // Sent without waiting for answers. The read that follows must see the last of them, so the
  // order of requests is kept.
  for (int i = 0; i < 20; ++i) ann.Backend().Send(UpdateUserData{{{"n", std::to_string(i)}}});
  EXPECT_EQ(ann.Ask(GetUserData{}).at("n"), "19");

  // The value alone has the size of the largest request, so with its surroundings it is too big.
  // Nothing of it may be stored, and the client must still be able to ask afterwards.
  EXPECT_NE(bob.CodeOf(UpdateUserData{{{"n", std::string(kMaxRequestBytes, 'x')}}}), Success);
  EXPECT_TRUE(bob.Ask(GetUserData{}).empty());

  Talker first(ann), second(bob);
  const std::string longLine(10'000, 'a');
  second.view.CallAll("Say", "hello");
  second.view.CallAll("Say", longLine);
  // Leaves right after speaking. Both lines must still arrive, in order, though the speaker has
  // gone.
  bob.Relay().Disconnect();
  ann.WaitUntil([&] { return first.lines.size() == 2 && ann.Relay().OtherPlayers().empty(); });
  EXPECT_THAT(first.lines, testing::ElementsAre("hello", longLine));

  server.reset();
  ann.WaitUntil([&] { return ann.Relay().State() == RelayState::Disconnected; });
  EXPECT_EQ(ann.CodeOf(GetUserData{}), ServiceUnavailable);
}

TEST(Network, ACertificateMustBeTrustedAndNameTheServer) {
  const TlsServer server;
  // Keeps the colon, so it can be put straight after another host name.
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  const auto signIn = [](const std::string& url, const std::filesystem::path& caFile) {
    return TestClient(Connection::Remote(url, caFile)).CodeOf(LoginWithDeviceId{"device"});
  };
  // An unknown account is an answer from the server itself, so the connection was accepted. The
  // three below never get that far: no authority to vouch for the certificate, an address that it
  // does not name, and plain HTTP to a TLS port.
  EXPECT_EQ(signIn(server.Url(), server.tls.certificate), AccountNotFound);
  EXPECT_EQ(signIn(server.Url(), {}), ServiceUnavailable);
  EXPECT_EQ(signIn("https://127.0.0.1" + port, server.tls.certificate), ServiceUnavailable);
  EXPECT_EQ(signIn("http://localhost" + port, {}), ServiceUnavailable);
}

TEST(Network, PlainHttpIsForLoopbackOnly) {
  // Some of these only look local: a name that begins with the loopback address, and one where
  // localhost stands before the @ and the real host after it.
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "ftp://localhost",
                          "https://", "https://host:x", "http://localhost:1@example.org"}) {
    EXPECT_THROW(Endpoint::Parse(url), std::runtime_error) << url;
  }
  const Endpoint endpoint = Endpoint::Parse("http://[::1]:7460/game/");
  // The brackets around the IPv6 address and the slash at the end are dropped.
  EXPECT_EQ(endpoint.host + " " + endpoint.port + " " + endpoint.path, "::1 7460 /game");

  const TempFolder folder;
  // The server program keeps to the same rule and does not start on all interfaces without TLS.
  EXPECT_THROW(ServerProcess(folder.Path(), {"--listen", "0.0.0.0:0"}), std::runtime_error);
}

TEST(Network, TheServerProgramStopsCleanlyAndAClientCarriesOnAfterItsRestart) {
  const TempFolder folder;
  ServerProcess first(folder.Path());
  TestClient client(Connection::Remote(first.Url()));
  client.SignIn("device");
  client.Ask(UpdateUserData{{{"key", "kept"}}});
  // Holds a relay connection open, so the server has to stop cleanly with a client still in a
  // room.
  const Talker connected(client);
  EXPECT_EQ(WebRequest(first.Url() + "/nowhere", {}, "{}").Error(), "HTTP status 404");
  EXPECT_EQ(first.Stop(SIGTERM), 0);

  // The same folder brings back the account and its data, and the same address lets the client
  // find the new server. The client goes on without being told to sign in again.
  const ServerProcess second(folder.Path(), {"--listen", Endpoint::Parse(first.Url()).authority});
  EXPECT_EQ(client.Ask(GetUserData{}).at("key"), "kept");
}

}  // namespace
}  // namespace sb
