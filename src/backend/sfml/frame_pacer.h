#pragma once
// Holds a loop to the game's frame rate: each frame waits for its turn on a steady clock. After a
// stall (a slow load, a window being dragged) the clock starts afresh instead of rushing through the
// missed frames.

#include <chrono>

namespace sfml {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FramePacer(double framesPerSecond);

  // Sleeps until the next frame is due.
  void wait();

 private:
  Clock::duration frame_;
  Clock::time_point next_;
};

}  // namespace sfml
