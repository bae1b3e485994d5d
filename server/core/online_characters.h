#pragma once
// Which character each session plays now, and which session plays a character: a player is online
// for friends, partners and invitations from choosing a character until leaving it or the server.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/core/outgoing.h"

namespace server {

class OnlineCharacters {
 public:
  // `name` as stored; a session plays one character at a time.
  void play(SessionId session, const std::string& name);
  void leave(SessionId session);

  // The stored name of the session's character; empty when it plays none.
  const std::string& nameOf(SessionId session) const;
  std::optional<SessionId> sessionOf(std::string_view name) const;

 private:
  std::unordered_map<SessionId, std::string> names_;
  std::unordered_map<std::string, SessionId> sessions_;  // by the name in lower case
};

}  // namespace server
