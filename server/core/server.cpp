/*
 * Turns client messages, password results, disconnections and clock ticks into an Outcome:
 * messages to send, sessions to close and password checks for the caller to run. receive finds the
 * session, holds requests back while its login is being checked, and otherwise dispatches by
 * message type to storage, rooms, friends or partners. Password work comes in two halves: login
 * and changePassword return a check, and the caller must later report to passwordChecked or
 * passwordCheckDropped. A session ends through disconnect, which releases its login attempt, its
 * online entry and its room while the session can still be looked up.
 */
#include "server/core/server.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "common/unlock_table.h"
#include "server/core/credentials.h"
#include "server/core/player_stats.h"

namespace server {
namespace {

// Joins several lambdas into one object whose call operators overload each other, so std::visit
// picks by message type. An exact match beats the generic lambda, which therefore takes only what
// is left over.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The three parts of an Outcome are, in order, the sends, the closes and the checks.
Outcome send(SessionId to, protocol::ServerMessage message) { return {{{to, std::move(message)}}, {}, {}}; }

Outcome sendAll(std::vector<Outgoing> sends) { return {std::move(sends), {}, {}}; }

// Takes the text only if all of it is a number that fits: "12" gives 12, but "12a", "+5", an empty
// text and an overflowing number all give the fallback.
int numberIn(const std::string& text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

// Narrows without wrapping: "300" gives 255, "-4" gives 0, and text that is no number gives 0.
std::uint8_t lookValue(const std::string& text) { return static_cast<std::uint8_t>(std::clamp(numberIn(text, 0), 0, 255)); }

// A client has no reason to send more than a few requests before its login is answered.
constexpr std::size_t kMostHeldBack = 16;

template <class T>
void moveAppend(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

// Each list keeps its order with the new entries last, so a caller decides what a client hears
// first by what it appends first.
void Outcome::append(Outcome&& more) {
  moveAppend(sends, more.sends);
  moveAppend(closes, more.closes);
  moveAppend(checks, more.checks);
}

// The later initialisers read settings_, because the parameter has been moved from. The callbacks
// given to rooms_ capture this, so a Server must stay at one address for its whole life. The decoy
// digest is hashed once here, ready for logins with an unknown address.
Server::Server(Storage& storage, const PasswordHasher& hasher, ServerSettings settings, LogSink log)
    : storage_(storage),
      settings_(std::move(settings)),
      log_(std::move(log)),
      decoyHash_(hasher.hash("no account has this digest")),
      loginLimits_(settings_.loginLimits),
      rooms_(randomRoomId, randomDeal, settings_.match,
             [this](const std::vector<CharacterResult>& results) { return recordGameEnd(results); }) {
  rooms_.seatPartnersBy([this](SessionId session) { return partners_.partnerOf(session); });
}

// Rooms::settle calls this through its recorder, so a storage failure must come back as false and
// not as an exception: false is what makes it withhold the promotions.
bool Server::recordGameEnd(const std::vector<CharacterResult>& results) {
  try {
    storage_.recordGameEnd(results);
    return true;
  } catch (const std::exception& error) {
    // The match goes on; only this game's statistics are lost.
    log({std::nullopt, {}, std::nullopt, "match", std::string("game end not stored: ") + error.what()});
    return false;
  }
}

Outcome Server::matchOutcome(MatchStep step) {
  Outcome outcome = sendAll(std::move(step.sends));
  // The offender may already have disconnected, in which case there is nobody left to end.
  if (step.offender && sessions_.contains(*step.offender)) {
    // Logged before the session ends, because log looks up the address and account in sessions_.
    log(*step.offender, "session", "ended: " + step.offence);
    outcome.append(endSession(*step.offender, protocol::StatusFatalError{std::string(kMoveRefused)}));
  }
  for (const SessionId idle : step.inactive) {
    // Removing one idle player can dissolve the room when that player hosts it. Another idle
    // player from the same list is then in no room and gets no second notice.
    if (!rooms_.roomOf(idle)) continue;
    log(idle, "room", "removed: inactive in a match");
    // An idle player loses only its room and stays connected, unlike an offender, whose session
    // ends.
    outcome.sends.push_back({idle, protocol::StatusRemovedInactive{}});
    outcome.append(leaveRoom(idle));
  }
  return outcome;
}

void Server::log(const LogEvent& event) const {
  if (log_) log_(logLine(event));
}

// Fills in the address and account from the session. An unknown session is logged with its id
// alone, and one that has not logged in has no account yet.
void Server::log(SessionId id, std::string_view event, std::string_view outcome) const {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return log({id, {}, std::nullopt, event, outcome});
  const Session& session = found->second;
  log({id, session.address, session.account ? std::optional(session.account->id) : std::nullopt, event, outcome});
}

Outcome Server::connect(SessionId session, std::string address, Clock::time_point now) {
  // A refused connection is never entered in sessions_, so whatever it still sends is ignored by
  // receive.
  if (sessions_.size() >= settings_.maxSessions) {
    log({session, address, std::nullopt, "connect", "refused: server full"});
    return {{{session, protocol::StatusServerFull{}}}, {session}, {}};
  }
  // Starting from the connection time lets expire measure the login deadline for a client that
  // never sends anything.
  sessions_[session] = Session{std::move(address), now, std::nullopt, 0, std::nullopt, {}, false};
  log(session, "connect", "accepted");
  return {};
}

// The session is forgotten at once, so that whatever it sent after this is not acted on.
Outcome Server::endSession(SessionId id, protocol::ServerMessage farewell) {
  // The farewell is put in before disconnect runs, so it stands ahead of anything the departure
  // causes to be sent to others.
  Outcome outcome{{{id, std::move(farewell)}}, {id}, {}};
  outcome.append(disconnect(id));
  return outcome;
}

Outcome Server::receive(SessionId id, const protocol::ClientMessage& message, Clock::time_point now) {
  const auto found = sessions_.find(id);
  // Messages may still arrive from a session that was just ended; they are dropped here.
  if (found == sessions_.end()) return {};
  Session& session = found->second;
  // Any message counts as a sign of life, including a keep-alive or one that is about to be held
  // back.
  session.lastHeard = now;

  // This test must precede the account test: during a login check the account is still empty, and
  // a request sent early would otherwise end the session.
  if (session.pendingLogin) {
    if (session.heldBack.size() >= kMostHeldBack) {
      log(id, "login", "ended: too many requests before its answer");
      return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
    }
    // Kept in order of arrival for acceptLogin to replay. Sixteen fit; the seventeenth ends the
    // session.
    session.heldBack.push_back(message);
    return {};
  }
  if (!session.account) {
    if (const auto* login = std::get_if<protocol::MsgLogin>(&message)) return this->login(id, session, *login, now);
    log(id, "session", "ended: a request before logging in");
    return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
  }

  // By now the session has an account, which the handlers rely on when they read session.account
  // without testing it.
  return std::visit(
      Overloaded{
          [](const protocol::MsgKeepAlive&) { return Outcome{}; },
          [&](const protocol::MsgLogin&) {
            log(id, "login", "ended: a second login");
            return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
          },
          [&](const protocol::MsgCharsRequest&) {
            // The slots screen is where the player leaves the character it played.
            Outcome outcome = leaveCharacter(id);
            // The departure's messages go out before the list of slots.
            outcome.append(characterSlots(id, session));
            return outcome;
          },
          [&](const protocol::MsgSelectChar& select) {
            selectCharacter(session, select);
            return playCharacter(id, session);
          },
          [&](const protocol::MsgCreateChar& create) { return createCharacter(id, session, create); },
          [&](const protocol::MsgDeleteChar& remove) { return deleteCharacter(id, session, remove); },
          [&](const protocol::MsgUpdateExtras& extras) { return updateExtras(id, session, extras); },
          [&](const protocol::MsgChangePassword& change) { return changePassword(id, session, change, now); },
          [&](const protocol::MsgHostRoom& host) { return enterRoom(id, session, host.request, true); },
          [&](const protocol::MsgJoinRoom& join) { return enterRoom(id, session, join.request, false); },
          [&](const protocol::MsgWaitInfoRequest&) { return askForRoom(id, now); },
          [&](const protocol::MsgGameSetup& setup) { return sendAll(rooms_.setup(id, setup.setup)); },
          [&](const protocol::MsgLeaveRoom&) { return leaveRoom(id); },
          [&](const protocol::MsgPlayerStatsRequest& request) {
            return send(id, protocol::StatusPlayerStats{
                                statsCard(storage_.findCharacter(request.characterName), request.characterName)});
          },
          // The match's own messages expect no answer.
          [&](const protocol::MsgDoubleSix&) { return matchOutcome(rooms_.inMatch(id, message, now)); },
          [&](const protocol::MsgMoveShown&) { return matchOutcome(rooms_.inMatch(id, message, now)); },
          [&](const protocol::MsgPlayTile&) { return matchOutcome(rooms_.inMatch(id, message, now)); },
          [&](const protocol::MsgPass&) { return matchOutcome(rooms_.inMatch(id, message, now)); },
          [&](const protocol::MsgFriendListRequest&) { return listRequest(id, message); },
          [&](const protocol::MsgAddFriend&) { return listRequest(id, message); },
          [&](const protocol::MsgRemoveFriend&) { return listRequest(id, message); },
          [&](const protocol::MsgBlockListRequest&) { return listRequest(id, message); },
          [&](const protocol::MsgBlockChar&) { return listRequest(id, message); },
          [&](const protocol::MsgUnblockChar&) { return listRequest(id, message); },
          [&](const protocol::MsgGameInvite& invite) { return inviteToGame(id, invite, now); },
          [&](const protocol::MsgAcceptGameInvite& accept) { return acceptGameInvite(id, session, accept, now); },
          [&](const protocol::MsgPartnerRequest& ask) { return askPartner(id, ask, now); },
          [&](const protocol::MsgAcceptPartner& accept) { return acceptPartner(id, accept, now); },
          [&](const protocol::MsgLeavePartner&) { return leavePartner(id); },
          // What is not served yet is answered so, rather than leaving the client
          // waiting behind its busy label.
          [&](const auto&) { return send(id, protocol::StatusReply{std::string(kNotAvailable)}); },
      },
      message);
}

Outcome Server::refuseLogin(SessionId id, std::string_view text) {
  return endSession(id, protocol::StatusFatalError{std::string(text)});
}

// Tests the version, the attempt limits and the digest's form before any hashing is asked for. If
// all pass, nothing is sent yet: the session waits in pendingLogin until the result of the check
// comes in.
Outcome Server::login(SessionId id, Session& session, const protocol::MsgLogin& message, Clock::time_point now) {
  if (message.serverVersion != settings_.clientVersion) {
    log(id, "login", "refused: another client version");
    return refuseLogin(id, kOldVersion);
  }

  const std::optional<std::string> decoded = base64Decode(message.loginName);
  const std::optional<std::string> email = decoded ? normalisedEmail(*decoded) : std::nullopt;
  // A login name that is no valid address still needs a key for the limits, so the raw text serves
  // and such attempts are counted too.
  const std::string accountKey = email.value_or(message.loginName);
  if (!loginLimits_.allows(session.address, accountKey, now)) {
    log(id, "login", "refused: too many attempts");
    return refuseLogin(id, kTooManyLogins);
  }

  // Each started needs exactly one finished. It comes from the digest test below, from
  // passwordChecked, from passwordCheckDropped, or from disconnect if the client goes away first.
  loginLimits_.started(session.address, accountKey, now);
  if (!isPasswordDigest(message.passwordDigest)) {
    loginLimits_.finished(session.address, accountKey, LoginLimits::Result::Failed);
    log(id, "login", "refused: malformed digest");
    return refuseLogin(id, kWrongLogin);
  }
  std::optional<Account> account = email ? storage_.findAccount(*email) : std::nullopt;
  // An unknown address is checked against a decoy, so that it takes as long as a known one.
  PasswordCheck check{id, account ? account->passwordHash : decoyHash_, message.passwordDigest, std::nullopt};
  // The account is moved away only now, after the check above has copied its password hash.
  session.pendingLogin = PendingLogin{std::move(account), accountKey};
  return {{}, {}, {std::move(check)}};
}

// Serves both kinds of check and tells them apart by the session's state. A result for a session
// that has gone, or that awaits none, is ignored; disconnect has already settled the attempt in
// the first case.
Outcome Server::passwordChecked(SessionId id, bool matches, std::optional<std::string> newHash, Clock::time_point now) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return {};
  Session& session = found->second;
  if (session.changingPassword) return passwordChangeChecked(id, session, matches, std::move(newHash));
  if (!session.pendingLogin) return {};
  // Taken out of the session before anything else happens, so that ending the session on a refusal
  // does not have disconnect count the same attempt again.
  PendingLogin pending = std::move(*session.pendingLogin);
  session.pendingLogin.reset();
  // Both halves are needed: for an unknown address the comparison was made with the decoy, and a
  // match there must not log anyone in.
  const bool accepted = pending.account && matches;
  loginLimits_.finished(session.address, pending.accountKey,
                        accepted ? LoginLimits::Result::Matched : LoginLimits::Result::Failed);
  if (!accepted) {
    // The session has no account yet, so the account id is given from the pending login; the
    // shorter log would leave it out.
    log({id, session.address, pending.account ? std::optional(pending.account->id) : std::nullopt, "login",
         "refused: wrong address or password"});
    return refuseLogin(id, kWrongLogin);
  }
  return acceptLogin(id, session, std::move(*pending.account), now);
}

Outcome Server::passwordCheckDropped(SessionId id) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end() || !found->second.checking()) return {};
  Session& session = found->second;
  // NotChecked keeps the attempt apart from a failed one, since the password was never compared.
  // The key is read while the session is still marked as waiting for a check.
  loginLimits_.finished(session.address, session.checkedAccountKey(), LoginLimits::Result::NotChecked);
  log(id, session.changingPassword ? "password" : "login", "dropped: hashing queue full");
  // A dropped password change costs the player only that change, and the session goes on. A
  // dropped login ends the session.
  if (session.changingPassword) {
    session.changingPassword = false;
    return send(id, protocol::StatusPasswordChange{std::string(kPasswordUnchanged)});
  }
  // Must be cleared before endSession, or disconnect would see a check still running and report
  // this attempt a second time, as failed.
  session.pendingLogin.reset();
  return endSession(id, protocol::StatusServerFull{});
}

Outcome Server::acceptLogin(SessionId id, Session& session, Account account, Clock::time_point now) {
  Outcome outcome;
  if (const auto earlier = online_.find(account.id); earlier != online_.end()) {
    log(earlier->second, "session", "ended: logged in elsewhere");
    // Ending the earlier session also takes it out of its room and erases its entry in online_, so
    // the iterator is dead afterwards and the new id is stored only then.
    outcome = endSession(earlier->second, protocol::StatusServerNotice{std::string(kLoggedInElsewhere), 2});
  }
  online_[account.id] = id;
  log({id, session.address, account.id, "login", "accepted"});
  // Clamped to the ranks 1 to 14, so a stored 0 is sent as 1.
  outcome.sends.push_back({id, protocol::StatusLoginOk{static_cast<std::uint8_t>(std::clamp(account.highestRank, 1, 14))}});
  session.account = std::move(account);
  // The list is moved to a local because a replayed message may end the session and destroy it;
  // the remaining messages then find no session and do nothing. The account must be set before the
  // replay, or receive would treat each message as sent before logging in.
  std::vector<protocol::ClientMessage> heldBack = std::move(session.heldBack);
  session.heldBack.clear();
  for (const protocol::ClientMessage& message : heldBack) outcome.append(receive(id, message, now));
  return outcome;
}

Outcome Server::characterSlots(SessionId id, const Session& session) {
  return send(id, protocol::StatusCharSlots{storage_.characters(session.account->id)});
}

Outcome Server::selectCharacter(Session& session, const protocol::MsgSelectChar& message) {
  const int slot = slotFromKey(message.slotKey);
  const auto slots = storage_.characters(session.account->id);
  // The choice is compared with the slots in storage, so a key for an empty slot selects nothing.
  // A selectedSlot of 0 stands for no character chosen.
  const bool filled = std::any_of(slots.begin(), slots.end(), [&](const auto& s) { return s.slot == slot; });
  // Nothing answers a choice, so a slot that holds no character only leaves the choice unmade.
  session.selectedSlot = filled ? slot : 0;
  return {};
}

// Read from storage at each call, so the member enters with the character's present rank and
// score. Empty when no character is chosen or the chosen slot no longer holds one.
std::optional<RoomMember> Server::roomMember(SessionId id, const Session& session) {
  if (session.selectedSlot == 0) return std::nullopt;
  for (const protocol::SlotRecord& slot : storage_.characters(session.account->id)) {
    if (slot.slot != session.selectedSlot) continue;
    const protocol::CharRecordText& r = slot.record;
    RoomMember member;
    member.session = id;
    member.account = session.account->id;
    member.name = r.name;
    // The record holds text; a field that is no number falls back to rank 1, score 0 or
    // nationality 1.
    member.rank = numberIn(r.rank, 1);
    member.score = numberIn(r.score, 0);
    member.nationality = numberIn(r.nation, 1);
    member.look = {lookValue(r.skinTone),   lookValue(r.avatarChin), lookValue(r.avatarEye),
                   lookValue(r.avatarEyebrow), lookValue(r.avatarMouth), lookValue(r.avatarNose),
                   lookValue(r.avatarHair), lookValue(r.avatarHairColour), lookValue(r.avatarShades),
                   lookValue(r.avatarHat)};
    member.highestRank = session.account->highestRank;
    return member;
  }
  return std::nullopt;
}

Outcome Server::enterRoom(SessionId id, const Session& session, const protocol::RoomRequest& request, bool hosting) {
  const std::optional<RoomMember> member = roomMember(id, session);
  if (!member) return send(id, protocol::StatusRoomMessage{std::string(kNoCharacterChosen)});
  Outcome outcome = sendAll(hosting ? rooms_.host(*member, request) : rooms_.join(*member, request));
  // host and join leave the old room before they can refuse, so a refused request leaves the
  // player in no room and nothing is logged.
  if (const Room* room = rooms_.roomOf(id))
    log(id, "room", (hosting ? "hosted " : "joined ") + roomName(*room));
  return outcome;
}

// Rooms are named in the log by the start of their id only: the whole id lets anyone join the room.
std::string Server::roomName(const Room& room) { return room.id.substr(0, 8); }

Outcome Server::askForRoom(SessionId id, Clock::time_point now) {
  const Room* room = rooms_.roomOf(id);
  // Noted before waitInfo, which may start the match. Only the ask that takes the room from
  // Waiting to Playing logs the start. The pointer stays valid because waitInfo never removes a
  // room.
  const bool waiting = room && room->state == RoomState::Waiting;
  Outcome outcome = sendAll(rooms_.waitInfo(id, now));
  if (waiting && room->state == RoomState::Playing) log(id, "room", "match started in " + roomName(*room));
  return outcome;
}

Outcome Server::leaveRoom(SessionId id) {
  const Room* room = rooms_.roomOf(id);
  if (!room) return {};
  // The host is tested first, so a host who leaves during a match is logged as dissolving the
  // room.
  const char* how = room->host == id                    ? "host left, dissolved "
                    : room->state == RoomState::Playing ? "left the match in "
                                                        : "left ";
  // Logged before leaving, since leave may destroy the room whose name is needed here.
  log(id, "room", how + roomName(*room));
  return sendAll(rooms_.leave(id));
}

Outcome Server::deleteCharacter(SessionId id, Session& session, const protocol::MsgDeleteChar& message) {
  const auto slots = storage_.characters(session.account->id);
  // Both names go through storedName, so the request need not be spelled exactly as stored. The
  // deletion then uses the name from the record.
  const auto doomed = std::find_if(slots.begin(), slots.end(), [&](const auto& s) {
    return rules::storedName(s.record.name) == rules::storedName(message.characterName);
  });
  if (doomed == slots.end() || !storage_.deleteCharacter(session.account->id, doomed->record.name))
    return send(id, protocol::StatusCharRefused{std::string(kCharacterNotFound)});
  Outcome outcome;
  // Deleting the character in play also takes the player out of whatever it was doing with it;
  // deleting another one disturbs nothing.
  if (session.selectedSlot == doomed->slot) {
    session.selectedSlot = 0;
    outcome = leaveCharacter(id);
  }
  log(id, "character", "deleted from slot " + std::to_string(doomed->slot));
  outcome.sends.push_back({id, protocol::StatusCharStored{}});
  return outcome;
}

// Glasses and hats are checked against the account's highest rank with the game's own unlock tiers;
// the protocol names no refusal, so a locked choice or a slot without a character is a StatusReply.
Outcome Server::updateExtras(SessionId id, const Session& session, const protocol::MsgUpdateExtras& message) {
  const int slot = slotFromKey(message.slotKey);
  // The account is read from storage again, so a rank gained since the login counts for the unlock
  // tiers.
  const std::optional<Account> account = storage_.findAccount(session.account->email);
  if (!account) return send(id, protocol::StatusReply{std::string(kCharacterNotFound)});
  // Comes before the slot test: a locked hat for an empty slot is answered as locked, not as a
  // missing character.
  if (!common::glassesOpen(message.glasses, account->highestRank) || !common::hatOpen(message.hat, account->highestRank)) {
    log(id, "character", "extras refused: not unlocked");
    return send(id, protocol::StatusReply{std::string(kExtrasLocked)});
  }
  // Slot 0 means the key named no slot, and storage is not asked in that case.
  if (slot == 0 || !storage_.setExtras(account->id, slot, message.glasses, message.hat))
    return send(id, protocol::StatusReply{std::string(kCharacterNotFound)});
  log(id, "character", "extras saved in slot " + std::to_string(slot));
  return send(id, protocol::StatusExtrasSaved{});
}

Outcome Server::changePassword(SessionId id, Session& session, const protocol::MsgChangePassword& message,
                               Clock::time_point now) {
  // One change at a time: a second request during a check is answered as unchanged while the first
  // runs on. Two malformed digests or one get the same answer, before the limits are touched.
  if (session.changingPassword || !isPasswordDigest(message.newPasswordDigest) ||
      !isPasswordDigest(message.currentPasswordDigest))
    return send(id, protocol::StatusPasswordChange{std::string(kPasswordUnchanged)});
  // A wrong current password counts as a failed login: guessing it here is no easier than at the door.
  if (!loginLimits_.allows(session.address, session.account->email, now)) {
    log(id, "password", "refused: too many attempts");
    return send(id, protocol::StatusPasswordChange{std::string(kTooManyLogins)});
  }
  // Taken from storage and not from the session's copy, so a second change in one session is
  // compared with the password set by the first.
  const std::optional<Account> stored = storage_.findAccount(session.account->email);
  if (!stored) return send(id, protocol::StatusPasswordChange{std::string(kPasswordUnchanged)});
  loginLimits_.started(session.address, session.account->email, now);
  session.changingPassword = true;
  // The fourth field carries the new digest, whose hash comes back as newHash; login leaves it
  // empty. Other requests are still served during this check, since receive holds back only for a
  // login.
  return {{}, {}, {{id, stored->passwordHash, message.currentPasswordDigest, message.newPasswordDigest}}};
}

Outcome Server::passwordChangeChecked(SessionId id, Session& session, bool matches, std::optional<std::string> newHash) {
  session.changingPassword = false;
  // Uses the same address and email as started did in changePassword, so that the attempt is
  // closed under the key it was opened with.
  loginLimits_.finished(session.address, session.account->email,
                        matches ? LoginLimits::Result::Matched : LoginLimits::Result::Failed);
  // A wrong current password is counted against the limits but leaves the session open, whereas a
  // wrong one at login ends it.
  if (!matches) {
    log(id, "password", "refused: wrong current password");
    return send(id, protocol::StatusPasswordChange{std::string(kWrongCurrentPassword)});
  }
  // The current password matched but no hash of the new one came back, so the stored password
  // stays.
  if (!newHash) return send(id, protocol::StatusPasswordChange{std::string(kPasswordUnchanged)});
  storage_.setPasswordHash(session.account->id, *newHash);
  log(id, "password", "changed");
  return send(id, protocol::StatusPasswordChange{std::string(kPasswordChanged)});
}

Outcome Server::createCharacter(SessionId id, const Session& session, const protocol::MsgCreateChar& message) {
  const AccountId account = session.account->id;
  const int slot = slotFromKey(message.slotKey);
  // A key that names no slot gets the same refusal as a slot already in use.
  if (slot == 0) return send(id, protocol::StatusCharRefused{std::string(kSlotTaken)});
  // An empty refusal means the request passes.
  if (const std::string_view refusal = creationRefusal(message); !refusal.empty())
    return send(id, protocol::StatusCharRefused{std::string(refusal)});
  const protocol::CharRecordText record = freshCharacterRecord(message);
  // Tests the name as the fresh record holds it, which is the form that would be stored, and not
  // the text of the request.
  if (storage_.characterNameTaken(record.name)) return send(id, protocol::StatusCharRefused{std::string(kNameTaken)});
  if (!storage_.storeCharacter(account, slot, record))
    return send(id, protocol::StatusCharRefused{std::string(kSlotTaken)});
  log(id, "character", "made in slot " + std::to_string(slot));
  return send(id, protocol::StatusCharStored{});
}

// A message that cannot be read ends the session instead of being skipped. For a session already
// gone there is nothing to do.
Outcome Server::malformed(SessionId id, protocol::ParseError error) {
  if (!sessions_.contains(id)) return {};
  log(id, "session", std::string("ended: malformed message, ") + protocol::describe(error));
  return endSession(id, protocol::StatusFatalError{std::string(kLostConnection)});
}

Outcome Server::disconnect(SessionId id) {
  const auto found = sessions_.find(id);
  if (found == sessions_.end()) return {};
  // A check still in flight counts as a miss: its answer will find no session to tell.
  if (found->second.checking())
    loginLimits_.finished(found->second.address, found->second.checkedAccountKey(), LoginLimits::Result::Failed);
  if (found->second.account) {
    const auto online = online_.find(found->second.account->id);
    // Removes only the session's own entry; one that names another session of the same account
    // stays.
    if (online != online_.end() && online->second == id) online_.erase(online);
  }
  // Room and character are left while the session is still in the map, because logging the
  // departure looks it up. Neither call may erase the session, since found is used once more
  // below.
  Outcome outcome = leaveRoom(id);
  outcome.append(leaveCharacter(id));
  sessions_.erase(found);
  return outcome;
}

Outcome Server::expire(Clock::time_point now) {
  Outcome outcome;
  // The ids are gathered first, because ending a session erases it from the map being walked.
  std::vector<SessionId> silent;
  for (const auto& [id, session] : sessions_) {
    // A session waiting for a password result is not timed out, however long the check takes; the
    // result or its dropping decides what happens to it.
    if (session.checking()) continue;
    // Before login the time runs against loginDeadline, afterwards against idleLimit, in both
    // cases from the last message heard.
    const Clock::duration limit = session.account ? settings_.idleLimit : settings_.loginDeadline;
    if (now - session.lastHeard >= limit) silent.push_back(id);
  }
  for (const SessionId id : silent) {
    log(id, "session", "ended: timed out");
    outcome.append(endSession(id, protocol::StatusFatalError{std::string(kLostConnection)}));
  }
  // The limits, partner requests and invitations are cleared of old entries only here, so expire
  // has to be called regularly even when no session is silent.
  loginLimits_.prune(now);
  partners_.expire(now);
  invitations_.expire(now);
  return outcome;
}

// Deadlines within a match are kept apart from expire, which looks at silent sessions, so both
// need regular calls.
Outcome Server::tickMatches(Clock::time_point now) { return matchOutcome(rooms_.tick(now)); }

}  // namespace server
