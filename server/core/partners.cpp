/*
 * Turns requests and acceptances into a two-way partner map and returns the messages to send,
 * sending nothing itself. A request is held under its asker until it is accepted, replaced,
 * expired or dropped with either character. A new partnership first dissolves the old ones of both
 * sides, so each entry in partners_ has its mirror.
 */
#include "server/core/partners.h"

#include <utility>

namespace server {
namespace {

std::vector<Outgoing> reply(SessionId to, std::string_view text) {
  return {{to, protocol::StatusReply{std::string(text)}}};
}

}  // namespace

std::optional<SessionId> Partners::partnerOf(SessionId session) const {
  const auto found = partners_.find(session);
  if (found == partners_.end()) return std::nullopt;
  return found->second;
}

std::vector<Outgoing> Partners::leave(SessionId session) {
  const auto found = partners_.find(session);
  if (found == partners_.end()) return {};
  // Copied first, since erasing the entry invalidates the iterator.
  const SessionId partner = found->second;
  partners_.erase(found);
  partners_.erase(partner);
  return {{partner, protocol::StatusPartnerLeft{}}};
}

std::vector<Outgoing> Partners::characterLeft(SessionId session) {
  // Drops the request the session made as well as those made to it.
  std::erase_if(requests_, [&](const auto& entry) { return entry.first == session || entry.second.to == session; });
  return leave(session);
}

std::vector<Outgoing> Partners::request(SessionId asker, std::string_view name, bool refused, Clock::time_point now) {
  const std::string& askerName = online_.nameOf(asker);
  if (askerName.empty()) return reply(asker, kPlayerNotAvailable);
  const std::optional<SessionId> asked = online_.sessionOf(name);
  // An unknown name gives an empty optional, which never equals asker. This return comes before
  // leave, so naming oneself costs no partnership.
  if (asked == asker) return reply(asker, kCannotChooseOwn);
  std::vector<Outgoing> sends = leave(asker);
  requests_.erase(asker);
  // Absent and refused get the same reply, so the asker cannot tell a block from an absence.
  if (!asked || refused) {
    sends.push_back({asker, protocol::StatusReply{std::string(kPlayerNotAvailable)}});
    return sends;
  }
  requests_[asker] = {*asked, now + kPartnerRequestLife};
  sends.push_back({*asked, protocol::StatusPartnerInvite{askerName}});
  sends.push_back({asker, protocol::StatusReply{std::string(kPartnerRequestSent)}});
  return sends;
}

std::vector<Outgoing> Partners::accept(SessionId session, std::string_view askerName, Clock::time_point now) {
  const std::optional<SessionId> asker = online_.sessionOf(askerName);
  const auto pending = asker ? requests_.find(*asker) : requests_.end();
  // Expiry is tested here too, so a request that expire has not yet swept cannot be accepted; at
  // exactly two minutes it is already over.
  if (pending == requests_.end() || pending->second.to != session || pending->second.expires <= now)
    return reply(session, kNoPartnerRequest);
  requests_.erase(pending);
  std::vector<Outgoing> sends = leave(session);
  for (Outgoing& more : leave(*asker)) sends.push_back(std::move(more));
  partners_[session] = *asker;
  partners_[*asker] = session;
  sends.push_back({session, protocol::StatusPartnered{std::string(kNowPartners), online_.nameOf(*asker)}});
  sends.push_back({*asker, protocol::StatusPartnered{std::string(kNowPartners), online_.nameOf(session)}});
  return sends;
}

void Partners::expire(Clock::time_point now) {
  std::erase_if(requests_, [&](const auto& entry) { return entry.second.expires <= now; });
}

}  // namespace server
