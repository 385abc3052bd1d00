/*
 * Subscribes to the push service with two callbacks that only write to the log; the token's
 * arrival is noted there, but not its value.
 */
#include "player/services/push_manager.h"

#include "base/log.h"
#include "device/device.h"

namespace sb {

void PushManager::StartPushManager() {
  Device::Current().push.Subscribe({
      .onToken = Guarded(this, [](const std::string&) { Log::Info("Received a push token"); }),
      .onMessage = Guarded(this,
                           [](const PushMessage& message) {
                             Log::Info("Received a new message from: {}", message.from);
                           }),
  });
}

}  // namespace sb
