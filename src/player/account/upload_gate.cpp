/*
 * Sends queued writes of user data, each as an update of values followed, if that succeeds and
 * keys are named, by their removal. A write stays at the front until both are over, and finishing
 * it starts the next.
 */
#include "player/account/upload_gate.h"

#include "player/account/backend_calls.h"

namespace sb {

void UploadGate::Add(Write write) {
  // Asked before the push, since afterwards the queue is not empty.
  const bool mustWait = uploadingDataFlag();
  writes.push_back(std::move(write));
  if (!mustWait) SendValues();
}

void UploadGate::SendValues() {
  SendRequest(
      this, request::UpdateUserData{.values = writes.front().values},
      [this](NoResult) { RemoveKeys(); },
      [this](const BackendError&) { FinishUploadingOnlineUserData(); });
}

void UploadGate::RemoveKeys() {
  const std::vector<std::string>& keys = writes.front().keysToRemove;
  if (keys.empty()) return FinishUploadingOnlineUserData();
  const auto finish = [this](const auto&) { FinishUploadingOnlineUserData(); };
  SendRequest(this, request::UpdateUserData{.keysToRemove = keys}, finish, finish);
}

void UploadGate::FinishUploadingOnlineUserData() {
  const std::function<void()> done = std::move(writes.front().done);
  writes.pop_front();
  if (!writes.empty()) SendValues();
  if (done) done();
}

}  // namespace sb
