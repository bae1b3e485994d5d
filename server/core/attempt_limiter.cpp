/*
 * Keeps each key's attempt times oldest first, so expired ones are dropped from the front until a
 * recent one is met. allows() only asks and stores no attempt, so an attempt counts once record()
 * is called for it.
 */
#include "server/core/attempt_limiter.h"

namespace server {

// An attempt exactly one window old has already left it.
void AttemptLimiter::dropExpired(std::deque<Clock::time_point>& times, Clock::time_point now) const {
  while (!times.empty() && now - times.front() >= window_) times.pop_front();
}

bool AttemptLimiter::allows(const std::string& key, Clock::time_point now) {
  const auto found = attempts_.find(key);
  if (found == attempts_.end()) return true;
  dropExpired(found->second, now);
  return found->second.size() < maxAttempts_;
}

void AttemptLimiter::record(const std::string& key, Clock::time_point now) {
  auto& times = attempts_[key];
  dropExpired(times, now);
  times.push_back(now);
}

void AttemptLimiter::forgiveLatest(const std::string& key) {
  const auto found = attempts_.find(key);
  if (found == attempts_.end()) return;
  if (!found->second.empty()) found->second.pop_back();
  // A key without attempts needs no entry, as allows() accepts unknown keys.
  if (found->second.empty()) attempts_.erase(found);
}

void AttemptLimiter::prune(Clock::time_point now) {
  for (auto it = attempts_.begin(); it != attempts_.end();) {
    dropExpired(it->second, now);
    it = it->second.empty() ? attempts_.erase(it) : std::next(it);
  }
}

}  // namespace server
