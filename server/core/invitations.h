#pragma once
// Game invitations: a member of a waiting room invites an online player, who may then enter that room,
// private or not, while the invitation waits (kInvitationLife). An invitation is the only way in by a
// room's id: accepting takes the pending invitation of that player to that room, once.

#include <chrono>
#include <string>
#include <vector>

#include "server/core/attempt_limiter.h"  // Clock
#include "server/core/outgoing.h"

namespace server {

inline constexpr auto kInvitationLife = std::chrono::minutes(2);
inline constexpr std::size_t kMostPerPlayer = 8;
inline constexpr std::string_view kInvitationExpired = "Invitation#has expired";

class Invitations {
 public:
  void invite(SessionId invited, const std::string& roomId, Clock::time_point now);
  // True, forgetting it, when `session` holds an invitation to the room that has not expired.
  bool take(SessionId session, const std::string& roomId, Clock::time_point now);
  // The session leaves its character: what it was invited to goes.
  void forget(SessionId session);
  void expire(Clock::time_point now);

 private:
  struct Invitation {
    SessionId invited;
    std::string roomId;
    Clock::time_point expires;
  };
  std::vector<Invitation> pending_;
};

}  // namespace server
