/*
 * Checks what the client promises about its callbacks and what the in-process server keeps on
 * disk. In the fixture no answer arrives by itself: a request is sent, the clock is moved, and a
 * poll hands out what has come by then. Write notes the outcomes in the order of their callbacks,
 * while the stored data shows what really reached the server. The two can differ, as when only the
 * answer is lost.
 */
#include "base/files.h"
#include "support/function_test.h"

namespace sb {
namespace {

using enum BackendErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

class BackendClientTest : public testing::Test {
 protected:
  void Write(const std::string& value) {
    client.Backend().Send(
        request::UpdateUserData{{{"key", value}}}, [this](NoResult) { codes.push_back(Success); },
        [this](const BackendError& error) { codes.push_back(error.code); });
  }

  // The clock moves first, so the poll sees the answers and timeouts that are due by the new time.
  void PollAfter(double seconds) {
    clock.Advance(seconds);
    client.connection->Poll();
  }

  VirtualClock clock;
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  TestClient client{server.Connect(faults)};
  // Signs in while the fixture is built, so every test starts with a known account. It uses the
  // server and the client and must stay below them.
  DataBag stored = server.PlayerWithId(client.SignIn("device")).UserData();
  std::vector<BackendErrorCode> codes;
};

TEST_F(BackendClientTest, ACallbackComesInALaterFrameEvenWhenSignedOut) {
  // Both writes are sent from inside a callback. The first poll runs that callback, and the
  // results of the writes have to wait for the second, even the refusal that needs no server.
  client.Backend().Send(request::GetUserData{}, [this](const TextMap&) {
    Write("signed in");
    client.Backend().ForgetCredentials();
    Write("signed out");
  });
  PollAfter(0);
  EXPECT_THAT(codes, IsEmpty());
  PollAfter(0);
  EXPECT_THAT(codes, ElementsAre(Success, ServiceUnavailable));
  EXPECT_EQ(stored.Text("key"), "signed in");
}

TEST_F(BackendClientTest, EveryRequestGetsExactlyOneCallback) {
  for (const Fault fault : {Fault::LoseAnswer, Fault::LoseRequest, Fault::Fail}) {
    faults->Next("UpdateUserData", fault);
    // When just the answer is lost the server has already stored the value, though the client is
    // told of a failure. The later writes never get that far, so "arrived" is what remains.
    Write(fault == Fault::LoseAnswer ? "arrived" : "lost");
  }
  // The answer comes only after the client has given up. It must then be dropped and not reach the
  // success callback.
  faults->answerDelay = 2 * kRequestTimeout;
  client.Backend().Send(request::GetUserData{}, [](const TextMap&) { FAIL() << "too late"; });
  PollAfter(1);
  // One failure is known after a second. The other two come with the timeout.
  EXPECT_EQ(codes.size(), 1u);
  PollAfter(kRequestTimeout);
  // Goes well past the moment when the late answer arrives, to show that it adds nothing.
  PollAfter(2 * kRequestTimeout);
  EXPECT_THAT(codes, ElementsAre(ServiceUnavailable, ServiceUnavailable, ServiceUnavailable));
  EXPECT_EQ(stored.Text("key"), "arrived");
}

TEST(InProcess, KeepsWhatWasSentJustBeforeQuitting) {
  const TempFolder folder;
  {
    TestClient client(Connection::InProcess(folder.Path()));
    client.SignIn("device");
    client.Register("Ann");
    // The client is destroyed right after this, with no poll in between, so the write must be
    // finished on the way out.
    client.Backend().Send(request::UpdateUserData{{{"key", "last words"}}});
  }
  TestClient client(Connection::InProcess(folder.Path()));
  client.Ask(request::LoginWithUsername{"Ann", TestClient::kPassword});
  EXPECT_EQ(client.Ask(request::GetUserData{}).at("key"), "last words");
}

TEST(InProcess, ADamagedStoreIsAServerThatIsDownAndIsLeftAlone) {
  const TempFolder folder;
  const auto file = ServerSettings{folder.Path()}.StoreFile();
  const std::string damage(5000, 'x');
  ASSERT_FALSE(WriteFileAtomically(file, damage));
  TestClient client(Connection::InProcess(folder.Path()));
  EXPECT_EQ(client.CodeOf(request::LoginWithDeviceId{"device"}), ServiceUnavailable);
  // The store must be the same to the byte. Starting afresh over it would destroy what might still
  // be recovered.
  EXPECT_EQ(ReadFile(file), damage);
}

}  // namespace
}  // namespace sb
