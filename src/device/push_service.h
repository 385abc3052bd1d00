// A phone's push-message service. A desktop is registered with none, so a listener hears only what
// is handed in here.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace sb {

struct PushMessage {
  std::string from;
  std::string text;
};

class PushService {
 public:
  struct Listener {
    std::function<void(const std::string& token)> onToken;
    std::function<void(const PushMessage& message)> onMessage;
  };

  // There is one listener at a time.
  void Subscribe(Listener newListener) { listener = std::move(newListener); }
  void Unsubscribe() { listener = {}; }

  void DeliverToken(const std::string& token) const {
    if (listener.onToken) listener.onToken(token);
  }
  void DeliverMessage(const PushMessage& message) const {
    if (listener.onMessage) listener.onMessage(message);
  }

 private:
  Listener listener;
};

}  // namespace sb
