// The fixture for tests of server-side functions: a server, and one guest who is signed in.
//
//   class Mines : public FunctionTest {};
//   TEST_F(Mines, PayOnce) {
//     player.Items().AddInstance(...);
//     Wait(std::chrono::hours(2));
//     EXPECT_EQ(Result<MineReward>("collectMineReward", mine).Data, 20);
//     EXPECT_TRUE(Refuses("collectMineReward", mine));
//   }
#pragma once

#include <gmock/gmock.h>

#include "base/random.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {

class FunctionTest : public testing::Test {
 protected:
  explicit FunctionTest(ServerSettings settings = {}) : server(std::move(settings)) {
    Random::Seed(1);
  }

  // Throws when the function refuses, or returns something else.
  template <class T, class Argument = Json>
  T Result(const std::string& function, const Argument& argument = {}) {
    const ServerFunctionResult answer = client.Call(function, argument);
    if (answer.error) throw std::runtime_error(function + ": " + answer.error->message);
    return FromJson<T>(answer.functionResult);
  }

  template <class Argument = Json>
  bool Refuses(const std::string& function, const Argument& argument = {}) {
    return client.Call(function, argument).error.has_value();
  }

  TestClient AnotherClient(const std::string& deviceId) {
    TestClient another(server.Connect());
    another.SignIn(deviceId);
    return another;
  }

  // The player signs in again afterwards, since a ticket does not last for days.
  void Wait(TimeSpan span) {
    clock.Advance(span);
    client.SignIn("device");
  }

  VirtualClock clock;
  TestServer server;
  TestClient client = AnotherClient("device");
  Player player = server.PlayerWithId(client.Id());
};

}  // namespace sb
