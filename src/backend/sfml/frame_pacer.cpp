/*
 * Paces a loop by moving a due time on one frame per call and sleeping until it.
 */
#include "backend/sfml/frame_pacer.h"

#include <thread>

namespace sfml {

FramePacer::FramePacer(double framesPerSecond)
    : frame_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      next_(Clock::now()) {}

void FramePacer::wait() {
  next_ += frame_;
  const Clock::time_point now = Clock::now();
  // At 50 frames a second this takes a delay of over 80 ms; after a shorter one the sleeps return
  // at once until the loop has caught up.
  if (now > next_ + 4 * frame_) next_ = now;
  else std::this_thread::sleep_until(next_);
}

}  // namespace sfml
