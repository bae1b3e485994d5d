#pragma once
// Messages from the game server to the game client.
//
// Every server message opens with a two-byte header, a count byte and a status byte, followed by the
// fields of that status. There is no length field: where a message ends follows from
//   - the status, which fixes the layout below;
//   - the count byte, which says how many records the one list of a status holds (the statuses without
//     a list send 0 and the count is ignored);
//   - the zero bytes that end the strings;
//   - and, for the two game ends only, the match's game style: the points (and the blocked game's key
//     byte) travel only in the styles 500 and 250. ServerMessageStream takes the style from the last
//     StatusWaitRoom it carried. The sender writes a std::optional field
//     when it holds a value, so it must fill them exactly in those styles.
// Statuses not listed here (0, 12 to 18, 20, 34 and above 49) have no known layout: a receiver cannot
// tell where they end, so they are an UnknownStatus error rather than a message to skip.
//
//  status message               fields after the header                      count byte
//     1  StatusWaitRoom         RoomSetup, WaitCard records                   cards
//     2  StatusMatchStart       SeatInfo records                              seats
//     3  StatusTurn             number turnCode                               -
//     4  StatusTilePlayed       byte tile, byte end, byte angle               -
//     5  StatusPassed           -                                             -
//     6  StatusGameWon          number winner, byte key, [number points]      -
//     7  StatusGameBlocked      number winner, [number points, byte key]      -
//     8  StatusNextDeal         number turnCode, SeatDeal records             seats
//     9  StatusPosePlayed       byte tile, byte end, byte angle               -
//    10  StatusPlayerStats      CharStatsRecord (16 strings)                  -
//    11  StatusExtrasSaved      -                                             -
//    19  StatusPlayerLeft       -                                             -
//    21  StatusRoomCreated      string roomId                                 -
//    22  StatusHostLeft         -                                             -
//    23  StatusRoomJoined       string roomId                                 -
//    24  StatusRoomMessage      string message                                -
//    25  StatusLoginOk          byte highestRank                              -
//    26  StatusFatalError       string message                                -
//    27  StatusCharSlots        SlotRecord records (slot 1-3 + 27 strings)    slots
//    28  StatusCharStored       -                                             -
//    29  StatusCharRefused      string reason                                 -
//    30  StatusRankUp           -                                             -
//    31  StatusFriendChange     string message                                -
//    32  StatusFriendList       string names                                  names
//    33  StatusGameInvite       string inviterName, string roomId             -
//    35  StatusPartnerInvite    string inviterName                            -
//    36  StatusPartnered        string message, string partnerName            -
//    37  StatusPartnerLeft      -                                             -
//    38  StatusMessage          string message                                -
//    39  StatusReply            string message                                -
//    40  StatusBlockList        string names                                  names
//    41  StatusBlockListEmpty   -                                             -
//    42  StatusBlockChange      string message                                -
//    44  StatusPasswordChange   string message                                -
//    47  StatusRemovedInactive  -                                             -
//    48  StatusServerFull       -                                             -
//    49  StatusServerNotice     string message, byte kind (1 notice, 2 fatal) -
//
// Turn codes and winners are 0 (none), a seat code 111/222/333/444, 555 (love broken, a new deal's
// turn only) or 667 (tie); common/types.h names them. Numbers are not range-checked here: the client
// decides what a code it does not know means.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/types.h"
#include "protocol/layout.h"
#include "protocol/records.h"
#include "protocol/wire.h"

namespace protocol {

// Room for a list of 255 names at the string cap; three full character slots take about 21 KB.
inline constexpr Limits kServerMessageLimits{kMaxStringBytes, 128 * 1024};

// The game styles whose game ends carry points.
constexpr bool scoresPoints(common::GameStyle style) {
  return style == common::GameStyle::FiveHundred || style == common::GameStyle::TwoFifty;
}

struct StatusWaitRoom {
  static constexpr std::uint8_t kStatus = 1;
  RoomSetup setup;
  std::vector<WaitCard> cards;  // one a seat, in seat order
  static auto fields(auto& m) { return wireFields(m.setup, m.cards); }
  bool operator==(const StatusWaitRoom&) const = default;
};

struct StatusMatchStart {
  static constexpr std::uint8_t kStatus = 2;
  std::vector<SeatInfo> seats;
  static auto fields(auto& m) { return wireFields(m.seats); }
  bool operator==(const StatusMatchStart&) const = default;
};

struct StatusTurn {
  static constexpr std::uint8_t kStatus = 3;
  int turnCode = 0;
  static auto fields(auto& m) { return wireFields(m.turnCode); }
  bool operator==(const StatusTurn&) const = default;
};

struct StatusTilePlayed {
  static constexpr std::uint8_t kStatus = 4;
  std::uint8_t tile = 0;
  std::uint8_t end = 0;  // 0 top, 1 bottom
  std::uint8_t angle = 0;
  static auto fields(auto& m) { return wireFields(m.tile, m.end, m.angle); }
  bool operator==(const StatusTilePlayed&) const = default;
};

struct StatusPassed {
  static constexpr std::uint8_t kStatus = 5;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusPassed&) const = default;
};

struct StatusGameWon {
  static constexpr std::uint8_t kStatus = 6;
  int winner = 0;             // a seat code
  std::uint8_t key = 0;       // 1 when the winning tile was a key
  std::optional<int> points;  // 500 and 250 only
  static auto fields(auto& m) { return wireFields(m.winner, m.key, m.points); }
  bool operator==(const StatusGameWon&) const = default;
};

struct StatusGameBlocked {
  static constexpr std::uint8_t kStatus = 7;
  int winner = 0;                   // a seat code, or 667 when nobody won
  std::optional<int> points;        // 500 and 250 only
  std::optional<std::uint8_t> key;  // 500 and 250 only; not used by the game
  static auto fields(auto& m) { return wireFields(m.winner, m.points, m.key); }
  bool operator==(const StatusGameBlocked&) const = default;
};

struct StatusNextDeal {
  static constexpr std::uint8_t kStatus = 8;
  int turnCode = 0;
  std::vector<SeatDeal> seats;
  static auto fields(auto& m) { return wireFields(m.turnCode, m.seats); }
  bool operator==(const StatusNextDeal&) const = default;
};

struct StatusPosePlayed {
  static constexpr std::uint8_t kStatus = 9;
  std::uint8_t tile = 0;
  std::uint8_t end = 0;
  std::uint8_t angle = 0;
  static auto fields(auto& m) { return wireFields(m.tile, m.end, m.angle); }
  bool operator==(const StatusPosePlayed&) const = default;
};

struct StatusPlayerStats {
  static constexpr std::uint8_t kStatus = 10;
  CharStatsRecord stats;
  static auto fields(auto& m) { return wireFields(m.stats); }
  bool operator==(const StatusPlayerStats&) const = default;
};

struct StatusExtrasSaved {
  static constexpr std::uint8_t kStatus = 11;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusExtrasSaved&) const = default;
};

struct StatusPlayerLeft {
  static constexpr std::uint8_t kStatus = 19;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusPlayerLeft&) const = default;
};

struct StatusRoomCreated {
  static constexpr std::uint8_t kStatus = 21;
  std::string roomId;
  static auto fields(auto& m) { return wireFields(m.roomId); }
  bool operator==(const StatusRoomCreated&) const = default;
};

struct StatusHostLeft {
  static constexpr std::uint8_t kStatus = 22;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusHostLeft&) const = default;
};

struct StatusRoomJoined {
  static constexpr std::uint8_t kStatus = 23;
  std::string roomId;
  static auto fields(auto& m) { return wireFields(m.roomId); }
  bool operator==(const StatusRoomJoined&) const = default;
};

struct StatusRoomMessage {
  static constexpr std::uint8_t kStatus = 24;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusRoomMessage&) const = default;
};

struct StatusLoginOk {
  static constexpr std::uint8_t kStatus = 25;
  std::uint8_t highestRank = 0;
  static auto fields(auto& m) { return wireFields(m.highestRank); }
  bool operator==(const StatusLoginOk&) const = default;
};

struct StatusFatalError {
  static constexpr std::uint8_t kStatus = 26;
  std::string message;  // may be empty
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusFatalError&) const = default;
};

struct StatusCharSlots {
  static constexpr std::uint8_t kStatus = 27;
  std::vector<SlotRecord> slots;  // the filled slots only
  static auto fields(auto& m) { return wireFields(m.slots); }
  bool operator==(const StatusCharSlots&) const = default;
};

struct StatusCharStored {
  static constexpr std::uint8_t kStatus = 28;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusCharStored&) const = default;
};

struct StatusCharRefused {
  static constexpr std::uint8_t kStatus = 29;
  std::string reason;
  static auto fields(auto& m) { return wireFields(m.reason); }
  bool operator==(const StatusCharRefused&) const = default;
};

struct StatusRankUp {
  static constexpr std::uint8_t kStatus = 30;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusRankUp&) const = default;
};

struct StatusFriendChange {
  static constexpr std::uint8_t kStatus = 31;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusFriendChange&) const = default;
};

struct StatusFriendList {
  static constexpr std::uint8_t kStatus = 32;
  std::vector<std::string> names;
  static auto fields(auto& m) { return wireFields(m.names); }
  bool operator==(const StatusFriendList&) const = default;
};

struct StatusGameInvite {
  static constexpr std::uint8_t kStatus = 33;
  std::string inviterName;
  std::string roomId;
  static auto fields(auto& m) { return wireFields(m.inviterName, m.roomId); }
  bool operator==(const StatusGameInvite&) const = default;
};

struct StatusPartnerInvite {
  static constexpr std::uint8_t kStatus = 35;
  std::string inviterName;
  static auto fields(auto& m) { return wireFields(m.inviterName); }
  bool operator==(const StatusPartnerInvite&) const = default;
};

struct StatusPartnered {
  static constexpr std::uint8_t kStatus = 36;
  std::string message;
  std::string partnerName;
  static auto fields(auto& m) { return wireFields(m.message, m.partnerName); }
  bool operator==(const StatusPartnered&) const = default;
};

struct StatusPartnerLeft {
  static constexpr std::uint8_t kStatus = 37;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusPartnerLeft&) const = default;
};

struct StatusMessage {
  static constexpr std::uint8_t kStatus = 38;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusMessage&) const = default;
};

struct StatusReply {
  static constexpr std::uint8_t kStatus = 39;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusReply&) const = default;
};

struct StatusBlockList {
  static constexpr std::uint8_t kStatus = 40;
  std::vector<std::string> names;
  static auto fields(auto& m) { return wireFields(m.names); }
  bool operator==(const StatusBlockList&) const = default;
};

struct StatusBlockListEmpty {
  static constexpr std::uint8_t kStatus = 41;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusBlockListEmpty&) const = default;
};

struct StatusBlockChange {
  static constexpr std::uint8_t kStatus = 42;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusBlockChange&) const = default;
};

struct StatusPasswordChange {
  static constexpr std::uint8_t kStatus = 44;
  std::string message;
  static auto fields(auto& m) { return wireFields(m.message); }
  bool operator==(const StatusPasswordChange&) const = default;
};

struct StatusRemovedInactive {
  static constexpr std::uint8_t kStatus = 47;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusRemovedInactive&) const = default;
};

struct StatusServerFull {
  static constexpr std::uint8_t kStatus = 48;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const StatusServerFull&) const = default;
};

struct StatusServerNotice {
  static constexpr std::uint8_t kStatus = 49;
  std::string message;
  std::uint8_t kind = 1;  // 1 a notice, 2 fatal: the client ends
  static auto fields(auto& m) { return wireFields(m.message, m.kind); }
  bool operator==(const StatusServerNotice&) const = default;
};

using ServerMessage =
    std::variant<StatusWaitRoom, StatusMatchStart, StatusTurn, StatusTilePlayed, StatusPassed, StatusGameWon,
                 StatusGameBlocked, StatusNextDeal, StatusPosePlayed, StatusPlayerStats, StatusExtrasSaved,
                 StatusPlayerLeft, StatusRoomCreated, StatusHostLeft, StatusRoomJoined, StatusRoomMessage,
                 StatusLoginOk, StatusFatalError, StatusCharSlots, StatusCharStored, StatusCharRefused, StatusRankUp,
                 StatusFriendChange, StatusFriendList, StatusGameInvite, StatusPartnerInvite, StatusPartnered,
                 StatusPartnerLeft, StatusMessage, StatusReply, StatusBlockList, StatusBlockListEmpty,
                 StatusBlockChange, StatusPasswordChange, StatusRemovedInactive, StatusServerFull,
                 StatusServerNotice>;

// The bytes to send, header included. Throws EncodeError for a string the client would refuse, a list
// of more than 255 records or a character slot other than 1 to 3 (see wire.h).
Bytes encode(const ServerMessage& message);

// Reads one message from the front of the bytes, for a match in the given game style. Most callers
// want ServerMessageStream instead.
Decoded<ServerMessage> decodeServerMessage(std::span<const std::uint8_t> bytes, common::GameStyle style,
                                           const Limits& limits = kServerMessageLimits);

}  // namespace protocol
