// Work handed between the server's threads: everything posted arrives once and in order, what piles
// up before the other thread wakes arrives as one batch, and what a drain posts waits for the next.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <asio/io_context.hpp>

#include "server/net/handoff_queue.h"

namespace server {
namespace {

using Queue = HandoffQueue<int, asio::io_context::executor_type>;

TEST(HandoffQueue, WhatPilesUpBeforeTheThreadWakesComesAsOneBatchInOrder) {
  asio::io_context io;
  std::vector<std::vector<int>> batches;
  // The handler copies the batch, so what it saw can be examined after the drain is over.
  Queue queue(io.get_executor(), [&](Queue::Batch& batch) { batches.push_back(batch); });
  // Nothing runs io yet, so no drain can start: 0 to 99 pile up here, and the batch posted next
  // puts 100 and 101 behind them, 102 items in all.
  for (int k = 0; k < 100; ++k) queue.post(k);
  queue.post(Queue::Batch{100, 101});
  io.run();
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].size(), 102u);
  for (int k = 0; k < 102; ++k) EXPECT_EQ(batches[0][std::size_t(k)], k);
}

TEST(HandoffQueue, WhatADrainPostsWaitsForTheNextDrain) {
  asio::io_context io;
  std::vector<std::vector<int>> batches;
  Queue* self = nullptr;
  Queue queue(io.get_executor(), [&](Queue::Batch& batch) {
    batches.push_back(batch);
    // 0 posts 1, 1 posts 2 and 2 posts 3, but 3 posts nothing, so io runs out of work and run()
    // returns.
    if (batch.front() < 3) self->post(batch.front() + 1);
  });
  // The pointer must be set before io.run(), since the handler goes through it during the first
  // drain.
  self = &queue;
  queue.post(0);
  io.run();
  EXPECT_EQ(batches, (std::vector<std::vector<int>>{{0}, {1}, {2}, {3}}));
}

TEST(HandoffQueue, PostsFromManyThreadsAllArriveEachThreadsInItsOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 20000;
  asio::io_context io;
  // Without the guard, run() could return whenever the queue is empty for a moment while the
  // posters are still at work.
  auto work = asio::make_work_guard(io);
  std::vector<std::vector<int>> seen(kThreads);
  int received = 0;
  Queue queue(io.get_executor(), [&](Queue::Batch& batch) {
    // An item carries its poster and its place: with 20000 to each thread, 45000 is item 5000 of
    // thread 2.
    for (const int item : batch) seen[std::size_t(item / kEach)].push_back(item % kEach);
    received += int(batch.size());
    // Dropping the guard at item 80000 lets run() return. A lost item would leave the runner
    // waiting.
    if (received == kThreads * kEach) work.reset();
  });
  std::thread runner([&] { io.run(); });
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&queue, t] {
      for (int k = 0; k < kEach; ++k) queue.post(t * kEach + k);
    });
  for (std::thread& poster : posters) poster.join();
  // Joining the runner comes before reading seen, which the handler fills on that thread.
  runner.join();
  for (const std::vector<int>& items : seen) {
    ASSERT_EQ(items.size(), std::size_t(kEach));
    for (int k = 0; k < kEach; ++k) ASSERT_EQ(items[std::size_t(k)], k);
  }
}

}  // namespace
}  // namespace server
