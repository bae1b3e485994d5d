#pragma once
// How many of one session's messages the logic holds at once. The session stops reading its socket
// while any are held, so a client that sends faster than it is answered fills its own TCP window and
// waits, instead of filling the logic's queue ahead of every other player.

#include <cstddef>

namespace server {

class ReadBudget {
 public:
  explicit ReadBudget(std::size_t messages) : most_(messages) {}

  bool mayPost() const { return held_ < most_; }
  bool idle() const { return held_ == 0; }
  void posted() { ++held_; }
  void answered() {
    if (held_ > 0) --held_;
  }

 private:
  std::size_t most_;
  std::size_t held_ = 0;
};

}  // namespace server
