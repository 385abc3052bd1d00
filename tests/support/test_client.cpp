/*
 * Builds a player's steps from Ask and Call, which both end in WaitUntil. That one polls the
 * connection on the calling thread until its condition holds.
 */
#include "support/test_client.h"

#include <thread>

#include "protocol/records/progress_calls.h"

namespace sb {

std::string TestClient::SignIn(const std::string& deviceId) {
  return Ask(request::LoginWithDeviceId{.deviceId = deviceId, .createAccount = true}).playerId;
}

void TestClient::Register(const std::string& name) {
  Ask(request::AddUsernamePassword{name, name + "@example.org", kPassword});
}

void TestClient::Befriend(TestClient& other) {
  // A missing or non-boolean answer counts as a refusal too.
  if (!Call("sendFriendRequest", other.Id()).As<bool>().value_or(false)) {
    throw std::runtime_error("the friend request has not been recorded");
  }
  other.Ask(request::AddFriend{Id()});
  other.Call("updateFriendRequest", FriendRequestAnswer{Id(), true});
  Ask(request::AddFriend{other.Id()});
  Call("onFriendAdded", other.Id());
}

void TestClient::WaitUntil(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto giveUp = steady_clock::now() + seconds(30);
  // Polls before the first test, so the condition sees what has already arrived. The limit of 30
  // seconds is real time.
  for (connection->Poll(); !condition(); connection->Poll()) {
    if (steady_clock::now() > giveUp) throw std::runtime_error("the client has waited in vain");
    std::this_thread::sleep_for(microseconds(200));
  }
}

}  // namespace sb
