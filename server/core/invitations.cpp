#include "server/core/invitations.h"

#include <algorithm>

namespace server {

void Invitations::invite(SessionId invited, const std::string& roomId, Clock::time_point now) {
  // Inviting again renews the one invitation rather than piling up copies.
  std::erase_if(pending_, [&](const Invitation& i) { return i.invited == invited && i.roomId == roomId; });
  pending_.push_back({invited, roomId, now + kInvitationLife});
  // A player is asked into a handful of rooms at most; the oldest invitation gives way.
  if (std::count_if(pending_.begin(), pending_.end(), [&](const Invitation& i) { return i.invited == invited; }) >
      static_cast<std::ptrdiff_t>(kMostPerPlayer))
    pending_.erase(std::find_if(pending_.begin(), pending_.end(), [&](const Invitation& i) { return i.invited == invited; }));
}

bool Invitations::take(SessionId session, const std::string& roomId, Clock::time_point now) {
  const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Invitation& i) {
    return i.invited == session && i.roomId == roomId && i.expires > now;
  });
  if (found == pending_.end()) return false;
  pending_.erase(found);
  return true;
}

void Invitations::forget(SessionId session) {
  std::erase_if(pending_, [&](const Invitation& i) { return i.invited == session; });
}

void Invitations::expire(Clock::time_point now) {
  std::erase_if(pending_, [&](const Invitation& i) { return i.expires <= now; });
}

}  // namespace server
