// Asks the back end for the gems that a watched advert has earned.
#pragma once

#include <functional>

namespace sb {

class Object;
struct BackendError;

struct ServerDataHandler {
  using AdRewarded =
      std::function<void(int adReward, int adsWatchedToday, const BackendError& error)>;

  // A failure, and an answer that cannot be read, are a reward of 0. `done` dies with its owner.
  static void GrantAdReward(Object* owner, AdRewarded done);
};

}  // namespace sb
