#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "server/core/connection_caps.h"
#include "server/net/hashing_pool.h"

namespace {

using namespace server;

TEST(ConnectionCaps, CapsEachAddressAndTheWhole) {
  ConnectionCaps caps(3, 2);
  EXPECT_TRUE(caps.admit("a"));
  EXPECT_TRUE(caps.admit("a"));
  EXPECT_FALSE(caps.admit("a"));
  EXPECT_TRUE(caps.admit("b"));
  EXPECT_FALSE(caps.admit("c"));  // three open in all
  caps.release("a");
  EXPECT_TRUE(caps.admit("c"));
  caps.release("nobody");  // never admitted: nothing to give back
  EXPECT_EQ(caps.open(), 3u);
}

TEST(HashingPool, TakesOneThreadACoreWithinItsMemory) {
  constexpr std::size_t MiB = 1024 * 1024;
  const struct {
    std::size_t configured, cores, memory, perHash, threads;
  } cases[] = {
      {0, 15, 1024 * MiB, 64 * MiB, 15},  // the cores bound it
      {0, 32, 1024 * MiB, 64 * MiB, 16},  // the memory bounds it
      {0, 4, 32 * MiB, 64 * MiB, 1},      // never none
      {0, 0, 1024 * MiB, 64 * MiB, 1},    // the core count unknown
      {6, 15, 64 * MiB, 64 * MiB, 6},     // the setting wins
  };
  for (const auto& c : cases)
    EXPECT_EQ(HashingPool::threadsFor(c.configured, c.cores, c.memory, c.perHash), c.threads)
        << c.configured << " " << c.cores << " " << c.memory;
}

TEST(HashingPool, TurnsAwayWorkPastItsQueue) {
  HashingPool pool(1, 2);
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::atomic<int> done{0};
  auto job = [&] {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
    ++done;
  };
  EXPECT_TRUE(pool.tryPost(job));   // running
  EXPECT_TRUE(pool.tryPost(job));   // waiting
  EXPECT_TRUE(pool.tryPost(job));   // waiting
  EXPECT_FALSE(pool.tryPost(job));  // the queue is full
  {
    std::lock_guard lock(mutex);
    open = true;
  }
  changed.notify_all();
  pool.join();
  EXPECT_EQ(done, 3);
}

}  // namespace
