#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "base/clock.h"

namespace sb {
namespace {

// After a longer hitch the game runs late rather than skip what the player should see.
constexpr double kLongestStep = 0.2;
// A display whose refresh is about the target rate keeps the pace itself, and must not be missed.
constexpr double kRefreshAllowance = 0.98;

}  // namespace

FramePacer::FramePacer() { Restart(); }

float FramePacer::WaitForFrame(int framesPerSecond) {
  const double period = framesPerSecond > 0 ? kRefreshAllowance / framesPerSecond : 0;
  const double arrival = Clock::RealSeconds();
  lastDue = std::max(lastDue + period, arrival);
  std::this_thread::sleep_for(std::chrono::duration<double>(lastDue - arrival));

  const double now = Clock::RealSeconds();
  return static_cast<float>(std::min(now - std::exchange(lastFrame, now), kLongestStep));
}

void FramePacer::Restart() { lastFrame = lastDue = Clock::RealSeconds(); }

}  // namespace sb
