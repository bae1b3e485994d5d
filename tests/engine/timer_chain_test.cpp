#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

// Timers armed by another timer's handler in the same frame, as the seats chain their steps.
struct Chain : engine::Instance {
  engine::InstanceId next = engine::kNoone;
  std::vector<std::pair<int, long>> fired;  // timer, frame
  void alarm(int timer) override {
    fired.emplace_back(timer, world().frameCount());
    if (timer == 1) setAlarm(2, 5);  // a later timer of its own
    if (timer == 1)
      if (auto* other = dynamic_cast<Chain*>(world().find(next))) {
        other->setAlarm(0, 4);       // an earlier timer of another instance
        other->setAlarm(3, 0);       // disarms one that was due this very frame
      }
  }
};

TEST(TimerChains, ATimerArmedInATimerHandlerRunsItsFullCountAndADisarmedDueTimerStaysQuiet) {
  testing_support::Harness h(false);
  h.rooms.add("t", [](engine::RoomBuilder& b) {
    auto& first = b.place<Chain>(0, 0);
    auto& second = b.place<Chain>(0, 0);
    first.next = second.id;
    first.setAlarm(1, 2);
    second.setAlarm(3, 2);
  });
  h.start("t");
  const long start = h.world->frameCount();
  h.frames(20);
  std::vector<Chain*> chains;
  h.world->forEach<Chain>([&](Chain& c) { chains.push_back(&c); });
  EXPECT_EQ(chains[0]->fired, (std::vector<std::pair<int, long>>{{1, start + 2}, {2, start + 7}}));
  EXPECT_EQ(chains[1]->fired, (std::vector<std::pair<int, long>>{{0, start + 6}}));
}

}  // namespace
