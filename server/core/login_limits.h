#pragma once
// What a login may cost before its password is checked. Attempts are counted the moment they start,
// so that many guesses sent at once are held to the same count as guesses sent one after another.
//
// Guesses are counted per account and address together, not per account alone: an attacker guessing
// one player's password slows only itself, and the owner logging in from an address that has not
// failed is still answered. A looser count per address bounds one address trying many accounts, and a
// cap on checks in flight per address keeps one address from filling the hashing queue.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/core/attempt_limiter.h"

namespace server {

struct LoginLimitSettings {
  std::size_t attemptsPerAccountAndAddress = 5;
  std::size_t attemptsPerAddress = 20;
  Clock::duration window = std::chrono::minutes(10);
  std::size_t pendingPerAddress = 4;  // password checks in flight at once from one address
};

class LoginLimits {
 public:
  enum class Result { Matched, Failed, NotChecked };

  explicit LoginLimits(const LoginLimitSettings& settings);

  // True when an attempt from this address for this account may start now.
  bool allows(const std::string& address, const std::string& accountKey, Clock::time_point now);
  // Counts an attempt that starts now; finished() must follow, whatever becomes of it.
  void started(const std::string& address, const std::string& accountKey, Clock::time_point now);
  // A match forgives the pair's earlier misses; an attempt that was never checked costs nothing.
  void finished(const std::string& address, const std::string& accountKey, Result result);
  void prune(Clock::time_point now);

 private:
  static std::string pairKey(const std::string& address, const std::string& accountKey);

  std::size_t pendingPerAddress_;
  AttemptLimiter pairs_;
  AttemptLimiter addresses_;
  std::unordered_map<std::string, std::size_t> pending_;
};

}  // namespace server
