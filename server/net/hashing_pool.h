#pragma once
// The threads that make the slow password hashes, with a bounded queue: a check that finds the queue
// full is turned away at once instead of waiting behind everyone else's, so a burst of logins costs
// the server a known amount of memory and a known delay.

#include <atomic>
#include <cstddef>
#include <functional>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

namespace server {

class HashingPool {
 public:
  // One thread a core, as many as the memory allows at memoryPerHash each, and at least one; a
  // configured count other than 0 wins.
  static std::size_t threadsFor(std::size_t configured, std::size_t cores, std::size_t memoryBudget,
                                std::size_t memoryPerHash);

  HashingPool(std::size_t threads, std::size_t queue);
  ~HashingPool() { join(); }
  HashingPool(const HashingPool&) = delete;
  HashingPool& operator=(const HashingPool&) = delete;

  // Runs the job on a hashing thread, or says false when every thread is busy and the queue is full.
  bool tryPost(std::function<void()> job);
  void join() { pool_.join(); }
  std::size_t threads() const { return threads_; }

 private:
  std::size_t threads_;
  std::size_t mostAdmitted_;  // running and waiting together
  std::atomic<std::size_t> admitted_{0};
  asio::thread_pool pool_;
};

}  // namespace server
