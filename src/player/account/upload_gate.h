// Writes of user data go out one at a time and in the order asked, so the newest value wins.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/object.h"
#include "protocol/backend_types.h"

namespace sb {

class UploadGate : public Object {
 public:
  struct Write {
    TextMap values;
    std::vector<std::string> keysToRemove;  // Removed only once the values have been stored.
    std::function<void()> done;             // Called whether or not the write succeeded.
  };

  void Add(Write write);
  bool uploadingDataFlag() const { return !writes.empty(); }

 private:
  void SendValues();
  void RemoveKeys();
  void FinishUploadingOnlineUserData();

  std::deque<Write> writes;  // The first is in flight.
};

}  // namespace sb
