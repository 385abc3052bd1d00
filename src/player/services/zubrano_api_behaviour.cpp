/*
 * Keeps what a web portal's page reports: its user, whether it has loaded and whether the game is
 * in the foreground. RelayDisconnect and RelayReconnect work as a pair through disconnectCalled.
 */
#include "player/services/zubrano_api_behaviour.h"

#include <boost/algorithm/string/split.hpp>
#include <charconv>

#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "net/connection.h"
#include "online/relay/network_custom_manager.h"

namespace sb {

void ZubranoAPIBehaviour::OnStarted() { node->Destroy(); }

void ZubranoAPIBehaviour::RelayDisconnect() {
  // The flag is set only when this call ends a live connection, so RelayReconnect does not open
  // one that was not there before.
  if (Connection::Relay().IsConnected() && !disconnectCalled) {
    Connection::Relay().Disconnect();
    disconnectCalled = true;
  }
  normalTime = false;
}

void ZubranoAPIBehaviour::RelayReconnect() {
  auto* network = Stage::Find<NetworkCustomManager>("NetworkManager");
  if (std::exchange(disconnectCalled, false) && network) network->ReconnectToRelay();
  normalTime = true;
}

void ZubranoAPIBehaviour::OnZubranoUserInfo(const std::string& user) {
  std::vector<std::string> parts;
  boost::split(parts, user, [](char c) { return c == '|'; });
  // A text with too few parts changes nothing. "7|Ann|abc" sets the id to 7, the name to Ann and
  // the token to abc.
  if (parts.size() < 3) return Log::Error("The portal's user cannot be read");
  std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), userId);
  username = parts[1];
  gameAuthToken = parts[2];
  isGuest = username == "Guest";
  Log::Info("Portal user {} ({})", username, userId);
}

void ZubranoAPIBehaviour::LoadIntroScene(const std::string& user) {
  OnZubranoUserInfo(user);
  // The callback is taken out before it runs, so it fires once and may itself set a new one.
  if (loginCallback) std::exchange(loginCallback, {})();
}

// Answers after 20 seconds if the portal has loaded by then, otherwise after 60, whatever the
// state is at that point.
Routine ZubranoAPIBehaviour::checkAPILoaded(std::function<void(bool)> callback) {
  co_await Seconds(API_CHECK_TIME_FIRST);
  if (!ZUBRANO_LOADED) {
    Log::Info("The portal has not loaded yet; waiting once more");
    co_await Seconds(API_CHECK_TIME);
  }
  if (!ZUBRANO_LOADED) Log::Info("The portal's interface is disabled");
  callback(ZUBRANO_LOADED);
}

void ZubranoAPIBehaviour::submitELO(int rating) { Log::Info("Submit ELO to Zubrano: {}", rating); }

void JavaCallManager::makeCall() {
  Log::Info("Make javascrip call: {}", node->Get<TextField>()->GetText());
}

}  // namespace sb
