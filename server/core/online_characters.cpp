/*
 * Keeps two maps in step, session to stored name and lower-case name to session, so that each
 * direction is a single lookup.
 */
#include "server/core/online_characters.h"

#include <algorithm>
#include <cctype>

namespace server {
namespace {

// Names are unique whatever their case.
std::string key(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

void OnlineCharacters::play(SessionId session, const std::string& name) {
  // Without this, a session that changes character would still be found under its old name.
  leave(session);
  names_[session] = name;
  sessions_[key(name)] = session;
}

void OnlineCharacters::leave(SessionId session) {
  const auto found = names_.find(session);
  if (found == names_.end()) return;
  const auto other = sessions_.find(key(found->second));
  // A later session may hold the name by now: after 1 plays "Ann" and 2 plays "ann", the entry is
  // 2's, and 1 leaving must not remove it.
  if (other != sessions_.end() && other->second == session) sessions_.erase(other);
  names_.erase(found);
}

const std::string& OnlineCharacters::nameOf(SessionId session) const {
  static const std::string none;
  const auto found = names_.find(session);
  return found == names_.end() ? none : found->second;
}

std::optional<SessionId> OnlineCharacters::sessionOf(std::string_view name) const {
  const auto found = sessions_.find(key(name));
  if (found == sessions_.end()) return std::nullopt;
  return found->second;
}

}  // namespace server
