#pragma once
// Counts attempts per key (an address, an account) within a sliding window, so that guessing passwords
// or flooding the account service costs time.

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

namespace server {

using Clock = std::chrono::steady_clock;

class AttemptLimiter {
 public:
  AttemptLimiter(std::size_t maxAttempts, Clock::duration window) : maxAttempts_(maxAttempts), window_(window) {}

  // True while the key has made fewer than the allowed attempts within the window.
  bool allows(const std::string& key, Clock::time_point now);
  void record(const std::string& key, Clock::time_point now);
  void clear(const std::string& key) { attempts_.erase(key); }
  // Takes back the key's latest attempt (one that turned out not to count).
  void forgiveLatest(const std::string& key);
  // Drops every key whose attempts have all left the window, so the table does not grow without end.
  void prune(Clock::time_point now);

 private:
  void dropExpired(std::deque<Clock::time_point>& times, Clock::time_point now) const;

  std::size_t maxAttempts_;
  Clock::duration window_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> attempts_;
};

}  // namespace server
