// Keeps frames from coming faster than a rate, and measures the time between them.
#pragma once

namespace sb {

class FramePacer {
 public:
  FramePacer();

  // Sleeps until the next frame is due, and gives the seconds that the game is to advance by.
  float WaitForFrame(int framesPerSecond);
  // After a pause, of which the game is to feel nothing.
  void Restart();

 private:
  double lastFrame;
  double lastDue;
};

}  // namespace sb
