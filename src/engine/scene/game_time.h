// The frame's time. Waits, timers and tweens follow it; dates and real time are the Clock's.
#pragma once

#include <cstdint>

namespace sb {

// Six frames of a sixtieth are a tenth of a second, whatever the rounding says.
inline constexpr double kTimeTolerance = 1e-5;

class Time {
 public:
  // Scaled seconds since the stage was made, and since the last frame.
  static double Now() { return now; }
  static float Delta() { return delta; }
  static float UnscaledDelta() { return unscaledDelta; }
  static std::int64_t FrameCount() { return frameCount; }

  // It outlasts a change of scene.
  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value; }

 private:
  friend class Stage;

  static inline double now = 0;
  static inline float delta = 0;
  static inline float unscaledDelta = 0;
  static inline float scale = 1;
  static inline std::int64_t frameCount = 0;
};

}  // namespace sb
