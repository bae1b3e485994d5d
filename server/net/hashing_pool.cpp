/*
 * Admits jobs by a counter that covers running and waiting ones together, raised before a job is
 * posted and lowered after it has run.
 */
#include "server/net/hashing_pool.h"

#include <algorithm>

namespace server {

std::size_t HashingPool::threadsFor(std::size_t configured, std::size_t cores, std::size_t memoryBudget,
                                    std::size_t memoryPerHash) {
  if (configured > 0) return configured;
  // With 8 cores, a budget of 1000 and 300 per hash, this gives 3 threads; a budget of 200 gives
  // 0, raised to 1.
  const std::size_t byMemory = memoryPerHash > 0 ? memoryBudget / memoryPerHash : cores;
  return std::max<std::size_t>(1, std::min(std::max<std::size_t>(cores, 1), byMemory));
}

HashingPool::HashingPool(std::size_t threads, std::size_t queue)
    : threads_(threads), mostAdmitted_(threads + queue), pool_(threads) {}

bool HashingPool::tryPost(std::function<void()> job) {
  std::size_t admitted = admitted_.load();
  // A failed exchange reloads admitted, so the limit is tested afresh.
  do {
    if (admitted >= mostAdmitted_) return false;
  } while (!admitted_.compare_exchange_weak(admitted, admitted + 1));
  asio::post(pool_, [this, job = std::move(job)] {
    job();
    --admitted_;
  });
  return true;
}

}  // namespace server
