// Each line is an operation, a space and a body, sent by a player who is signed in. Whatever they
// hold, every one is answered, and none makes the server fail.

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "base/clock.h"
#include "base/random.h"
#include "server/backend.h"
#include "server/backend_service.h"
#include "server/network/reset_page.h"
#include "server/store/store.h"

namespace sb {
namespace {

class ScratchServer {
 public:
  ~ScratchServer() { std::filesystem::remove_all(folder); }

  // Each input meets an empty store and rested limits, so that a finding can be repeated.
  void Clear() {
    constexpr Sql kDeletions[] = {
        "DELETE FROM devices",  "DELETE FROM tickets",    "DELETE FROM password_resets",
        "DELETE FROM data",     "DELETE FROM characters", "DELETE FROM items",
        "DELETE FROM balances", "DELETE FROM friends",    "DELETE FROM statistics",
        "DELETE FROM events",   "DELETE FROM players"};
    store.Transaction([&] {
      for (const Sql deletion : kDeletions) store.Run(deletion);
    });
    std::filesystem::remove_all(settings.OutboxFolder());
    Random::Seed(1);
    clock.Advance(std::chrono::minutes(5));
  }

  Json Ask(const WireRequest& request) {
    std::optional<WireAnswer> answer;
    backend.Submit(request, "",
                   [&](const SentAnswer& given) { answer = DecodeAnswer(given.text); });
    if (!answer || answer->error.code == BackendErrorCode::InternalServerError) std::abort();
    return answer->data;
  }

 private:
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("sixbanners-fuzz-{}", getpid());
  const ServerSettings settings{.dataFolder = folder,
                                .publicUrl = [] { return "http://localhost"; },
                                .passwordCost = PasswordCost::Cheapest(),
                                .durable = false,
                                .threaded = false};
  VirtualClock clock;
  BackendService backend{settings};
  Store store{settings.StoreFile(), settings.durable};
};

void Try(const std::string& input) {
  static ScratchServer server;
  server.Clear();
  const std::string ticket =
      server.Ask({"LoginWithDeviceId", "", R"({"deviceId": "a", "createAccount": true})"})
          .at("ticket");
  std::istringstream lines(input);
  for (std::string operation, body; lines >> operation && std::getline(lines, body);) {
    server.Ask({operation, ticket, body});
  }
  server.Ask(ResetRequest(input, input));
  DecodeAnswer(input);
}

}  // namespace
}  // namespace sb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sb::Try({reinterpret_cast<const char*>(data), size});
  return 0;
}
