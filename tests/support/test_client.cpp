#include "support/test_client.h"

#include <thread>

namespace sb {

std::string TestClient::SignIn(const std::string& deviceId) {
  return Ask(request::LoginWithDeviceId{.deviceId = deviceId, .createAccount = true}).playerId;
}

void TestClient::Register(const std::string& name) {
  Ask(request::AddUsernamePassword{name, name + "@example.org", kPassword});
}

void TestClient::WaitUntil(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto giveUp = steady_clock::now() + seconds(30);
  for (connection->Poll(); !condition(); connection->Poll()) {
    if (steady_clock::now() > giveUp) throw std::runtime_error("the client has waited in vain");
    std::this_thread::sleep_for(microseconds(200));
  }
}

}  // namespace sb
