#pragma once
// Partnerships for the session: one partner at most, asked for and accepted, kept while both play
// the same characters. A partnership ends when either leaves it, leaves its character (a new choice,
// the slots screen, a deletion) or the server; the other is told (StatusPartnerLeft).
//
// A request always gets an answer, so the asker's busy label ends: StatusReply saying it was sent, or
// why not. Asking drops the asker's partnership (the client has just asked whether to leave it). The
// asked player gets StatusPartnerInvite; accepting needs that request still pending, and answers both
// with StatusPartnered. A request waits kPartnerRequestLife; the asker's next request replaces it.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/core/online_characters.h"
#include "server/core/outgoing.h"
#include "server/core/attempt_limiter.h"  // Clock

namespace server {

inline constexpr auto kPartnerRequestLife = std::chrono::minutes(2);

inline constexpr std::string_view kPartnerRequestSent = "Partner request#sent";
inline constexpr std::string_view kPlayerNotAvailable = "Player is not#available";
inline constexpr std::string_view kCannotChooseOwn = "Cannot choose your#character";
inline constexpr std::string_view kNoPartnerRequest = "Partner request#has expired";
inline constexpr std::string_view kNowPartners = "You are now#partners";

class Partners {
 public:
  explicit Partners(const OnlineCharacters& online) : online_(online) {}

  // `refused`: the asked player blocks the asker.
  std::vector<Outgoing> request(SessionId asker, std::string_view name, bool refused, Clock::time_point now);
  std::vector<Outgoing> accept(SessionId session, std::string_view askerName, Clock::time_point now);
  std::vector<Outgoing> leave(SessionId session);
  // The session leaves its character: its partnership and its requests end.
  std::vector<Outgoing> characterLeft(SessionId session);
  void expire(Clock::time_point now);

  std::optional<SessionId> partnerOf(SessionId session) const;

 private:
  struct Request {
    SessionId to;
    Clock::time_point expires;
  };

  std::unordered_map<SessionId, SessionId> partners_;  // both ways
  std::unordered_map<SessionId, Request> requests_;    // by asker
  const OnlineCharacters& online_;
};

}  // namespace server
