/*
 * Decides whether a login may start and keeps the counts up to date as its password check begins
 * and ends. Callers ask allows(), then call started() and later finished() with the same address
 * and account key.
 */
#include "server/core/login_limits.h"

namespace server {

LoginLimits::LoginLimits(const LoginLimitSettings& settings)
    : pendingPerAddress_(settings.pendingPerAddress),
      pairs_(settings.attemptsPerAccountAndAddress, settings.window),
      addresses_(settings.attemptsPerAddress, settings.window) {}

std::string LoginLimits::pairKey(const std::string& address, const std::string& accountKey) {
  // An address holds no newline, so no two pairs share a key.
  return address + '\n' + accountKey;
}

// Only asks and counts nothing, so started() must follow before another attempt is judged, or both
// see the same counts.
bool LoginLimits::allows(const std::string& address, const std::string& accountKey, Clock::time_point now) {
  const auto pending = pending_.find(address);
  if (pending != pending_.end() && pending->second >= pendingPerAddress_) return false;
  return addresses_.allows(address, now) && pairs_.allows(pairKey(address, accountKey), now);
}

void LoginLimits::started(const std::string& address, const std::string& accountKey, Clock::time_point now) {
  ++pending_[address];
  addresses_.record(address, now);
  pairs_.record(pairKey(address, accountKey), now);
}

void LoginLimits::finished(const std::string& address, const std::string& accountKey, Result result) {
  // The entry goes when its count reaches zero, so the map holds only addresses with checks in
  // flight.
  if (const auto pending = pending_.find(address); pending != pending_.end() && --pending->second == 0)
    pending_.erase(pending);
  switch (result) {
    case Result::Matched:
      pairs_.clear(pairKey(address, accountKey));
      // The address loses only this attempt, not its earlier misses: a match on one account does
      // not wipe guesses made at others.
      addresses_.forgiveLatest(address);
      break;
    case Result::NotChecked:
      pairs_.forgiveLatest(pairKey(address, accountKey));
      addresses_.forgiveLatest(address);
      break;
    case Result::Failed:
      break;
  }
}

void LoginLimits::prune(Clock::time_point now) {
  pairs_.prune(now);
  addresses_.prune(now);
}

}  // namespace server
