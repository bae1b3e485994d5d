#pragma once
// Items handed to another thread's executor and taken there in batches: the first items into an
// empty queue post one drain, which hands the thread every item queued by the time it starts, in
// order. Under load one wake-up of the other thread then serves many messages, where a post each cost
// two context switches and a futex call a message: a fifth of the server's time when the I/O and
// logic threads share a core.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include <asio/post.hpp>

namespace server {

template <class Item, class Executor>
class HandoffQueue {
 public:
  using Batch = std::vector<Item>;

  HandoffQueue(Executor executor, std::function<void(Batch&)> take)
      : executor_(std::move(executor)), take_(std::move(take)) {}
  HandoffQueue(const HandoffQueue&) = delete;
  HandoffQueue& operator=(const HandoffQueue&) = delete;

  // Any thread may post; what is posted from within a drain goes to the next one.
  void post(Batch items) {
    if (items.empty()) return;
    bool first = false;
    {
      const std::lock_guard lock(mutex_);
      first = queued_.empty();
      if (first) {
        queued_ = std::move(items);
      } else {
        for (Item& item : items) queued_.push_back(std::move(item));
      }
    }
    if (first) asio::post(executor_, [this] { drain(); });
  }

  void post(Item item) {
    Batch one;
    one.push_back(std::move(item));
    post(std::move(one));
  }

 private:
  void drain() {
    Batch batch;
    {
      const std::lock_guard lock(mutex_);
      batch.swap(queued_);
    }
    take_(batch);
  }

  Executor executor_;
  std::function<void(Batch&)> take_;
  std::mutex mutex_;
  Batch queued_;
};

}  // namespace server
