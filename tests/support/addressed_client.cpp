/*
 * Keeps one connection for a player, opening it on first use and replacing it once it has closed,
 * and repeats a request until the server gives an answer other than TooManyRequests. SignIn stores
 * the ticket that later calls of Ask send, so it goes before the operations that need a player.
 */
#include "support/addressed_client.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/bound_client.h"

namespace sb {

AddressedClient::AddressedClient(std::string url, std::string fromAddress)
    : url(std::move(url)), fromAddress(std::move(fromAddress)) {}

AddressedClient::~AddressedClient() = default;

std::string AddressedClient::SignIn(const std::string& deviceId) {
  if (Ask("LoginWithDeviceId", {{"deviceId", deviceId}, {"createAccount", true}}) !=
      BackendErrorCode::Success) {
    return {};
  }
  ticket = data.at("ticket").get<std::string>();
  return data.at("playerId").get<std::string>();
}

BackendErrorCode AddressedClient::Ask(std::string_view operation, const Json& body) {
  // The server closes a connection that it cannot take yet, and turns away a request that comes
  // too soon.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the server is stuck");
    // A failed exchange leaves the client closed, so the next pass makes a new one here; the
    // ticket is kept apart and outlives it.
    if (!client || !client->IsOpen()) client = std::make_unique<BoundClient>(url, fromAddress);
    const std::optional<WireAnswer> answer = client->Ask(operation, JsonText(body), ticket);
    if (!answer) continue;
    if (answer->error.code == BackendErrorCode::TooManyRequests) continue;
    data = answer->data;
    return answer->error.code;
  }
}

}  // namespace sb
