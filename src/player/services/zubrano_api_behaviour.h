// The hooks through which the page of a web games portal talks to that edition of the game. In this
// edition the bridge removes itself as its scene starts, and nothing calls it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class ZubranoAPIBehaviour : public Component {
 public:
  static constexpr float API_CHECK_TIME_FIRST = 20;
  static constexpr float API_CHECK_TIME = 40;

  bool ZUBRANO_LOADED = false;
  int userId = 0;
  std::string username;
  std::string gameAuthToken;
  bool isGuest = false;
  bool normalTime = true;  // False while the page is in the background.
  bool disconnectCalled = false;

  // The relay's transport acknowledges what arrives by itself, so only the state changes.
  void RelayAck() { normalTime = false; }
  void NormalTime() { normalTime = true; }
  void RelayDisconnect();
  void RelayReconnect();

  // The user is "id|name|token".
  void OnZubranoUserInfo(const std::string& user);
  void LoadIntroScene(const std::string& user);
  void setLoginCallback(std::function<void()> callback) { loginCallback = std::move(callback); }
  bool checkIsGuest() const { return false; }
  Routine checkAPILoaded(std::function<void(bool)> callback);
  void submitELO(int rating);

  // The page may call these, and they do nothing.
  void OnZubranoAPILoaded(const std::string&) {}
  void openRegister() {}
  void makeCall(const std::string&) {}

 private:
  void OnStarted() override;

  std::function<void()> loginCallback;
};

// Sits beside a text field on the portal's test page.
class JavaCallManager : public Component {
 public:
  void makeCall();
};

}  // namespace sb
