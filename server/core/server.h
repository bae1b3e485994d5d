#pragma once
// The game server's logic, without sockets: the network layer hands it each decoded client message
// with the session it came from, and sends what comes back. Rooms, seating and the match relay build
// on the sessions kept here.
//
// One thread only: every call runs to its end before the next, as the network layer guarantees.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/client_messages.h"
#include "protocol/parse_error.h"
#include "protocol/server_messages.h"
#include "server/core/attempt_limiter.h"
#include "server/core/character_rules.h"
#include "server/core/friend_lists.h"
#include "server/core/invitations.h"
#include "server/core/login_limits.h"
#include "server/core/log.h"
#include "server/core/online_characters.h"
#include "server/core/outgoing.h"
#include "server/core/partners.h"
#include "server/core/password_hasher.h"
#include "server/core/rooms.h"
#include "server/store/storage.h"

namespace server {

struct ServerSettings {
  std::string clientVersion = "1.0.1";
  std::size_t maxSessions = 1000;
  Clock::duration loginDeadline = std::chrono::seconds(15);  // the client logs in as soon as it connects
  // The client sends a keep-alive every 120 seconds once logged in; two missed ones end the session.
  Clock::duration idleLimit = std::chrono::seconds(250);
  LoginLimitSettings loginLimits;
  MatchSettings match;
};

// A login's password digest to check against the stored hash. Checking is slow on purpose, so the
// network layer does it away from the logic's thread and reports back through passwordChecked().
struct PasswordCheck {
  SessionId session;
  std::string storedHash;
  std::string digest;
  std::optional<std::string> newDigest;  // a password change: hash this one too when the check matches
};

// What one call asks the network layer to do: send these, in order, close those sessions once
// everything queued for them has gone out, and make these password checks.
struct Outcome {
  std::vector<Outgoing> sends;
  std::vector<SessionId> closes;
  std::vector<PasswordCheck> checks;

  void append(Outcome&& more);
};

// The texts the client shows for our refusals.
inline constexpr std::string_view kLostConnection = "Lost connection#to server";
inline constexpr std::string_view kWrongLogin = "Incorrect email#or password";
inline constexpr std::string_view kTooManyLogins = "Too many attempts#Try again later";
inline constexpr std::string_view kOldVersion = "Please update#the game";
inline constexpr std::string_view kLoggedInElsewhere = "Logged in#elsewhere";
inline constexpr std::string_view kCharacterNotFound = "Character#not found";
inline constexpr std::string_view kSlotTaken = "Character slot#not available";
inline constexpr std::string_view kNameTaken = "Character name#already taken";
inline constexpr std::string_view kNotAvailable = "Not available#yet";
inline constexpr std::string_view kExtrasLocked = "Not unlocked#yet";
inline constexpr std::string_view kPasswordChanged = "Password has#been changed";
inline constexpr std::string_view kWrongCurrentPassword = "Current password#is not correct";
inline constexpr std::string_view kPasswordUnchanged = "Password could#not be changed";
inline constexpr std::string_view kMoveRefused = "Move refused#by the server";

class Server {
 public:
  Server(Storage& storage, const PasswordHasher& hasher, ServerSettings settings, LogSink log);

  Outcome connect(SessionId session, std::string address, Clock::time_point now);
  Outcome receive(SessionId session, const protocol::ClientMessage& message, Clock::time_point now);
  // The answer to a PasswordCheck this server asked for, with the new digest's hash when it had one
  // and the check matched.
  Outcome passwordChecked(SessionId session, bool matches, std::optional<std::string> newHash, Clock::time_point now);
  // The hashing queue was full, so the PasswordCheck was never made: the login is turned away as the
  // server being full, and a password change is left undone.
  Outcome passwordCheckDropped(SessionId session);
  // The session's bytes can no longer be read as messages.
  Outcome malformed(SessionId session, protocol::ParseError error);
  // The connection is gone (closed by either side); forget the session. Its room hears of it.
  Outcome disconnect(SessionId session);
  // Ends the sessions that missed their login or fell silent. Call it every second or so. A login whose
  // password is being checked is not timed out: the wait is the server's, not the client's.
  Outcome expire(Clock::time_point now);
  // The matches' deadlines and the pauses before their next deals: cheap enough to call many times a
  // second, so that a deal comes when its pause ends, not at the next second, and the tables' deals
  // are not all bunched on the same beat.
  Outcome tickMatches(Clock::time_point now);

  std::size_t sessionCount() const { return sessions_.size(); }
  const Rooms& rooms() const { return rooms_; }

 private:
  struct PendingLogin {
    std::optional<Account> account;  // nothing for an unknown address
    std::string accountKey;          // what the attempt counts against
  };

  struct Session {
    std::string address;
    Clock::time_point lastHeard;
    std::optional<Account> account;
    int selectedSlot = 0;  // 0 until a character is chosen
    std::optional<PendingLogin> pendingLogin;
    std::vector<protocol::ClientMessage> heldBack;  // sent while the login was being checked
    bool changingPassword = false;                  // a password change waits for its check

    bool checking() const { return pendingLogin || changingPassword; }
    const std::string& checkedAccountKey() const { return pendingLogin ? pendingLogin->accountKey : account->email; }
  };

  Outcome login(SessionId id, Session& session, const protocol::MsgLogin& message, Clock::time_point now);
  Outcome refuseLogin(SessionId id, std::string_view text);
  Outcome acceptLogin(SessionId id, Session& session, Account account, Clock::time_point now);
  Outcome characterSlots(SessionId id, const Session& session);
  Outcome selectCharacter(Session& session, const protocol::MsgSelectChar& message);
  Outcome createCharacter(SessionId id, const Session& session, const protocol::MsgCreateChar& message);
  Outcome deleteCharacter(SessionId id, Session& session, const protocol::MsgDeleteChar& message);
  Outcome updateExtras(SessionId id, const Session& session, const protocol::MsgUpdateExtras& message);
  Outcome changePassword(SessionId id, Session& session, const protocol::MsgChangePassword& message,
                         Clock::time_point now);
  Outcome passwordChangeChecked(SessionId id, Session& session, bool matches, std::optional<std::string> newHash);
  Outcome enterRoom(SessionId id, const Session& session, const protocol::RoomRequest& request, bool hosting);
  // Friends, blocks, partners and invitations (server_social.cpp).
  Outcome listRequest(SessionId id, const protocol::ClientMessage& message);
  Outcome inviteToGame(SessionId id, const protocol::MsgGameInvite& message, Clock::time_point now);
  Outcome acceptGameInvite(SessionId id, const Session& session, const protocol::MsgAcceptGameInvite& message,
                           Clock::time_point now);
  Outcome askPartner(SessionId id, const protocol::MsgPartnerRequest& message, Clock::time_point now);
  Outcome acceptPartner(SessionId id, const protocol::MsgAcceptPartner& message, Clock::time_point now);
  Outcome leavePartner(SessionId id);
  // The session now plays the character of its chosen slot, or none.
  Outcome playCharacter(SessionId id, const Session& session);
  Outcome leaveCharacter(SessionId id);
  Outcome askForRoom(SessionId id, Clock::time_point now);
  Outcome leaveRoom(SessionId id);
  static std::string roomName(const Room& room);
  std::optional<RoomMember> roomMember(SessionId id, const Session& session);
  Outcome endSession(SessionId id, protocol::ServerMessage farewell);
  // Sends what a match step asks, ends an offender's session and takes idle players out of their rooms.
  Outcome matchOutcome(MatchStep step);
  bool recordGameEnd(const std::vector<CharacterResult>& results);
  void log(const LogEvent& event) const;
  // An event of a session, with its address and its account when it has logged in.
  void log(SessionId id, std::string_view event, std::string_view outcome) const;

  Storage& storage_;
  ServerSettings settings_;
  LogSink log_;
  std::string decoyHash_;  // verified against for unknown addresses, so they take as long as known ones
  LoginLimits loginLimits_;
  std::unordered_map<SessionId, Session> sessions_;
  std::unordered_map<AccountId, SessionId> online_;
  Rooms rooms_;
  OnlineCharacters playing_;
  FriendLists friendLists_{storage_, playing_};
  Partners partners_{playing_};
  Invitations invitations_;
};

}  // namespace server
