#include "server/core/server.h"

#include <algorithm>
#include <utility>

#include "server/core/credentials.h"

namespace server {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

Outcome send(SessionId to, protocol::ServerMessage message) { return {{{to, std::move(message)}}, {}}; }

}  // namespace

Server::Server(Storage& storage, const PasswordHasher& hasher, ServerSettings settings, LogSink log)
    : storage_(storage),
      hasher_(hasher),
      settings_(std::move(settings)),
      log_(std::move(log)),
      decoyHash_(hasher.hash("no account has this digest")),
      addressLogins_(settings_.loginAttempts, settings_.loginWindow),
      accountLogins_(settings_.loginAttempts, settings_.loginWindow) {}

void Server::log(const std::string& line) const {
  if (log_) log_(line);
}

Outcome Server::connect(SessionId session, std::string address, Clock::time_point now) {
  if (sessions_.size() >= settings_.maxSessions) {
    log("session " + std::to_string(session) + " from " + address + " refused: server full");
    return {{{session, protocol::StatusServerFull{}}}, {session}};
  }
  sessions_[session] = Session{std::move(address), now, std::nullopt, 0};
  return {};
}

// The session is forgotten at once, so that whatever it sent after this is not acted on.
Outcome Server::endSession(SessionId id, protocol::ServerMessage farewell) {
  disconnect(id);
  return {{{id, std::move(farewell)}}, {id}};
}

Outcome Server::receive(SessionId id, const protocol::ClientMessage& message, Clock::time_point now) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return {};
  Session& session = found->second;
  session.lastHeard = now;

  if (!session.account) {
    if (const auto* login = std::get_if<protocol::MsgLogin>(&message)) return this->login(id, session, *login, now);
    log("session " + std::to_string(id) + " sent a request before logging in");
    return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
  }

  return std::visit(
      Overloaded{
          [](const protocol::MsgKeepAlive&) { return Outcome{}; },
          [&](const protocol::MsgLogin&) {
            log("session " + std::to_string(id) + " logged in twice");
            return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
          },
          [&](const protocol::MsgCharsRequest&) { return characterSlots(id, session); },
          [&](const protocol::MsgSelectChar& select) { return selectCharacter(session, select); },
          [&](const protocol::MsgDeleteChar& remove) { return deleteCharacter(id, session, remove); },
          // Rooms, friends and the rest come later; until then the client is told so rather than left
          // waiting behind its busy label.
          [&](const auto&) { return send(id, protocol::StatusReply{std::string(kNotAvailable)}); },
      },
      message);
}

Outcome Server::refuseLogin(SessionId id, std::string_view text) {
  return endSession(id, protocol::StatusFatalError{std::string(text)});
}

Outcome Server::login(SessionId id, Session& session, const protocol::MsgLogin& message, Clock::time_point now) {
  const std::string who = "session " + std::to_string(id) + " from " + session.address;
  if (message.serverVersion != settings_.clientVersion) {
    log(who + ": login refused, another client version");
    return refuseLogin(id, kOldVersion);
  }

  const std::optional<std::string> decoded = base64Decode(message.loginName);
  const std::optional<std::string> email = decoded ? normalisedEmail(*decoded) : std::nullopt;
  const std::string accountKey = email.value_or(message.loginName);
  if (!addressLogins_.allows(session.address, now) || !accountLogins_.allows(accountKey, now)) {
    log(who + ": login refused, too many attempts");
    return refuseLogin(id, kTooManyLogins);
  }

  std::optional<Account> account = email ? storage_.findAccount(*email) : std::nullopt;
  const bool digestWellFormed = isPasswordDigest(message.passwordDigest);
  const bool verified = hasher_.verify(account ? account->passwordHash : decoyHash_, message.passwordDigest);
  if (!account || !digestWellFormed || !verified) {
    addressLogins_.record(session.address, now);
    accountLogins_.record(accountKey, now);
    log(who + ": login refused, wrong address or password");
    return refuseLogin(id, kWrongLogin);
  }

  accountLogins_.clear(accountKey);
  Outcome outcome;
  if (const auto earlier = online_.find(account->id); earlier != online_.end()) {
    outcome = endSession(earlier->second, protocol::StatusServerNotice{std::string(kLoggedInElsewhere), 2});
  }
  online_[account->id] = id;
  log(who + ": account " + std::to_string(account->id) + " logged in");
  outcome.sends.push_back({id, protocol::StatusLoginOk{static_cast<std::uint8_t>(std::clamp(account->highestRank, 1, 14))}});
  session.account = std::move(account);
  return outcome;
}

Outcome Server::characterSlots(SessionId id, const Session& session) {
  return send(id, protocol::StatusCharSlots{storage_.characters(session.account->id)});
}

Outcome Server::selectCharacter(Session& session, const protocol::MsgSelectChar& message) {
  const int slot = slotFromKey(message.slotKey);
  const auto slots = storage_.characters(session.account->id);
  const bool filled = std::any_of(slots.begin(), slots.end(), [&](const auto& s) { return s.slot == slot; });
  // Nothing answers a choice, so a slot that holds no character only leaves the choice unmade.
  session.selectedSlot = filled ? slot : 0;
  return {};
}

Outcome Server::deleteCharacter(SessionId id, Session& session, const protocol::MsgDeleteChar& message) {
  const auto slots = storage_.characters(session.account->id);
  const auto doomed = std::find_if(slots.begin(), slots.end(), [&](const auto& s) {
    return storedCharacterName(s.record.name) == storedCharacterName(message.characterName);
  });
  if (doomed == slots.end() || !storage_.deleteCharacter(session.account->id, doomed->record.name))
    return send(id, protocol::StatusCharRefused{std::string(kCharacterNotFound)});
  if (session.selectedSlot == doomed->slot) session.selectedSlot = 0;
  log("account " + std::to_string(session.account->id) + " deleted the character in slot " +
      std::to_string(doomed->slot));
  return send(id, protocol::StatusCharStored{});
}

Outcome Server::createCharacter(SessionId id, int slot, const NewCharacter& character) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end() || !found->second.account) return {};
  const AccountId account = found->second.account->id;
  if (slot < kFirstSlot || slot > kLastSlot) return send(id, protocol::StatusCharRefused{std::string(kSlotTaken)});
  if (const std::string_view refusal = characterNameRefusal(character.name); !refusal.empty())
    return send(id, protocol::StatusCharRefused{std::string(refusal)});
  const protocol::CharRecordText record = freshCharacterRecord(character);
  if (storage_.characterNameTaken(record.name)) return send(id, protocol::StatusCharRefused{std::string(kNameTaken)});
  if (!storage_.storeCharacter(account, slot, record))
    return send(id, protocol::StatusCharRefused{std::string(kSlotTaken)});
  log("account " + std::to_string(account) + " made a character in slot " + std::to_string(slot));
  return send(id, protocol::StatusCharStored{});
}

Outcome Server::malformed(SessionId id, protocol::ParseError error) {
  if (!sessions_.contains(id)) return {};
  log("session " + std::to_string(id) + " sent a malformed message: " + protocol::describe(error));
  return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
}

void Server::disconnect(SessionId id) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return;
  if (found->second.account) {
    const auto online = online_.find(found->second.account->id);
    if (online != online_.end() && online->second == id) online_.erase(online);
  }
  sessions_.erase(found);
}

Outcome Server::expire(Clock::time_point now) {
  Outcome outcome;
  std::vector<SessionId> silent;
  for (const auto& [id, session] : sessions_) {
    const Clock::duration limit = session.account ? settings_.idleLimit : settings_.loginDeadline;
    if (now - session.lastHeard >= limit) silent.push_back(id);
  }
  for (const SessionId id : silent) {
    log("session " + std::to_string(id) + " timed out");
    Outcome ended = endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
    outcome.sends.push_back(std::move(ended.sends.front()));
    outcome.closes.push_back(id);
  }
  addressLogins_.prune(now);
  accountLogins_.prune(now);
  return outcome;
}

}  // namespace server
