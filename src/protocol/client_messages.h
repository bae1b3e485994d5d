#pragma once
// Messages from the game client to the game server.
//
// A client message is its one-byte id followed by its fields; nothing marks its length or its end, so
// the receiver knows where it ends from the id alone. The game client builds one of the structs below
// and sends encode(message); the server feeds what it receives to a ClientMessageStream
// (message_stream.h), which hands back the same structs.
//
//   id  message               fields after the id                          the server answers
//    0  MsgKeepAlive          -                                            -
//    1  MsgLogin              string loginName, passwordDigest, version    StatusLoginOk (or a refusal)
//    2  MsgCharsRequest       -                                            StatusCharSlots
//    3  MsgSelectChar         string slotKey                               -
//    4  MsgCreateChar         string slotKey, userName, byte nation,       StatusCharStored / StatusCharRefused
//                             then 8 bytes: skinTone, avatarChin,
//                             avatarEye, avatarEyebrow, avatarMouth,
//                             avatarNose, avatarHair, avatarHairColour
//    5  MsgDeleteChar         string characterName                         StatusCharStored
//    6  MsgHostRoom           RoomRequest                                  StatusRoomCreated / RoomMessage
//    7  MsgJoinRoom           RoomRequest                                  StatusRoomJoined / RoomMessage
//    8  MsgWaitInfoRequest    -                                            StatusWaitRoom
//    9  MsgLeaveRoom          byte 0                                       -
//   10  MsgGameSetup          RoomSetup                                    -
//   11  MsgFriendListRequest  -                                            StatusFriendList
//   12  MsgAddFriend          string characterName                         StatusFriendChange
//   13  MsgRemoveFriend       string characterName                         StatusFriendChange
//   14  MsgGameInvite         string characterName                         - (the invited get StatusGameInvite)
//   15  MsgAcceptGameInvite   string roomId                                StatusRoomJoined / RoomMessage
//   16  MsgDoubleSix          byte tile (27), byte 0, byte holds           -
//   17  MsgMoveShown          byte 0, byte 0, byte 0                       -
//   18  MsgPlayTile           byte tile, byte end, byte angle              - (others get TilePlayed/PosePlayed)
//   19  MsgPass               byte 0, byte 0, byte 0                       - (others get StatusPassed)
//   20  MsgPlayerStatsRequest string characterName                         StatusPlayerStats
//   22  MsgUpdateExtras       byte glasses, byte hat, string slotKey       StatusExtrasSaved
//   25  MsgPartnerRequest     string characterName                         - (the asked get PartnerInvite)
//   26  MsgAcceptPartner      string characterName                         StatusPartnered
//   27  MsgLeavePartner       -                                            -
//   28  MsgBlockListRequest   -                                            StatusBlockList / BlockListEmpty
//   29  MsgBlockChar          string characterName                         StatusBlockChange
//   30  MsgUnblockChar        string characterName                         StatusBlockChange
//   31  MsgChangePassword     string newPasswordDigest, currentPasswordDigest  StatusPasswordChange
//
// Passwords never travel: a digest is the MD5 of the Base64 of the password, as 32 lower-case hex
// digits, and the login name travels as its Base64. The caller computes both; this library only
// carries the text.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "protocol/layout.h"
#include "protocol/records.h"
#include "protocol/wire.h"

namespace protocol {

// The longest client message is the login, three strings at the cap: 772 bytes.
inline constexpr Limits kClientMessageLimits{kMaxStringBytes, 1024};

// The longest e-mail address a login can carry, since it travels as Base64 in one string: 192
// characters. The account service accepts no longer one, so that every account it makes can log in.
inline constexpr std::size_t kLongestLoginAddress = kMaxStringBytes / 4 * 3;

struct MsgKeepAlive {
  static constexpr std::uint8_t kId = 0;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgKeepAlive&) const = default;
};

struct MsgLogin {
  static constexpr std::uint8_t kId = 1;
  std::string loginName;       // Base64 of the e-mail address
  std::string passwordDigest;  // MD5 of the Base64 of the password
  std::string serverVersion;   // the client's version, "1.0.1"
  static auto fields(auto& m) { return wireFields(m.loginName, m.passwordDigest, m.serverVersion); }
  bool operator==(const MsgLogin&) const = default;
};

struct MsgCharsRequest {
  static constexpr std::uint8_t kId = 2;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgCharsRequest&) const = default;
};

struct MsgSelectChar {
  static constexpr std::uint8_t kId = 3;
  std::string slotKey;  // "slot1", "slot2" or "slot3"
  static auto fields(auto& m) { return wireFields(m.slotKey); }
  bool operator==(const MsgSelectChar&) const = default;
};

// A new character for an empty slot: the record's name, nation and first eight look values in the
// record's wire order. Glasses and hats are earned later, so they do not travel here.
struct MsgCreateChar {
  static constexpr std::uint8_t kId = 4;
  std::string slotKey;   // "slot1", "slot2" or "slot3", as MsgSelectChar writes it
  std::string userName;  // the name as typed
  std::uint8_t nation = 0;
  std::uint8_t skinTone = 0;
  std::uint8_t avatarChin = 0;
  std::uint8_t avatarEye = 0;
  std::uint8_t avatarEyebrow = 0;
  std::uint8_t avatarMouth = 0;
  std::uint8_t avatarNose = 0;
  std::uint8_t avatarHair = 0;
  std::uint8_t avatarHairColour = 0;
  static auto fields(auto& m) {
    return wireFields(m.slotKey, m.userName, m.nation, m.skinTone, m.avatarChin, m.avatarEye, m.avatarEyebrow,
                      m.avatarMouth, m.avatarNose, m.avatarHair, m.avatarHairColour);
  }
  bool operator==(const MsgCreateChar&) const = default;
};

struct MsgDeleteChar {
  static constexpr std::uint8_t kId = 5;
  std::string characterName;
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgDeleteChar&) const = default;
};

struct MsgHostRoom {
  static constexpr std::uint8_t kId = 6;
  RoomRequest request;
  static auto fields(auto& m) { return wireFields(m.request); }
  bool operator==(const MsgHostRoom&) const = default;
};

struct MsgJoinRoom {
  static constexpr std::uint8_t kId = 7;
  RoomRequest request;
  static auto fields(auto& m) { return wireFields(m.request); }
  bool operator==(const MsgJoinRoom&) const = default;
};

struct MsgWaitInfoRequest {
  static constexpr std::uint8_t kId = 8;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgWaitInfoRequest&) const = default;
};

struct MsgLeaveRoom {
  static constexpr std::uint8_t kId = 9;
  static auto fields(auto&) { return wireFields(ZeroByte{}); }
  bool operator==(const MsgLeaveRoom&) const = default;
};

struct MsgGameSetup {
  static constexpr std::uint8_t kId = 10;
  RoomSetup setup;
  static auto fields(auto& m) { return wireFields(m.setup); }
  bool operator==(const MsgGameSetup&) const = default;
};

struct MsgFriendListRequest {
  static constexpr std::uint8_t kId = 11;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgFriendListRequest&) const = default;
};

struct MsgAddFriend {
  static constexpr std::uint8_t kId = 12;
  std::string characterName;
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgAddFriend&) const = default;
};

struct MsgRemoveFriend {
  static constexpr std::uint8_t kId = 13;
  std::string characterName;
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgRemoveFriend&) const = default;
};

struct MsgGameInvite {
  static constexpr std::uint8_t kId = 14;
  std::string characterName;  // the invited character
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgGameInvite&) const = default;
};

struct MsgAcceptGameInvite {
  static constexpr std::uint8_t kId = 15;
  std::string roomId;
  static auto fields(auto& m) { return wireFields(m.roomId); }
  bool operator==(const MsgAcceptGameInvite&) const = default;
};

struct MsgDoubleSix {
  static constexpr std::uint8_t kId = 16;
  std::uint8_t tile = 27;  // the double six
  std::uint8_t holds = 0;  // 1 when this player's hand holds it
  static auto fields(auto& m) { return wireFields(m.tile, ZeroByte{}, m.holds); }
  bool operator==(const MsgDoubleSix&) const = default;
};

// This client has finished showing the move it was last told of.
struct MsgMoveShown {
  static constexpr std::uint8_t kId = 17;
  static auto fields(auto&) { return wireFields(ZeroByte{}, ZeroByte{}, ZeroByte{}); }
  bool operator==(const MsgMoveShown&) const = default;
};

struct MsgPlayTile {
  static constexpr std::uint8_t kId = 18;
  std::uint8_t tile = 0;   // 0 to 27
  std::uint8_t end = 0;    // 0 the top end (and the pose), 1 the bottom end
  std::uint8_t angle = 0;  // always 0 from the game
  static auto fields(auto& m) { return wireFields(m.tile, m.end, m.angle); }
  bool operator==(const MsgPlayTile&) const = default;
};

struct MsgPass {
  static constexpr std::uint8_t kId = 19;
  static auto fields(auto&) { return wireFields(ZeroByte{}, ZeroByte{}, ZeroByte{}); }
  bool operator==(const MsgPass&) const = default;
};

struct MsgPlayerStatsRequest {
  static constexpr std::uint8_t kId = 20;
  std::string characterName;  // a seated player
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgPlayerStatsRequest&) const = default;
};

struct MsgUpdateExtras {
  static constexpr std::uint8_t kId = 22;
  std::uint8_t glasses = 0;
  std::uint8_t hat = 0;
  std::string slotKey;  // "slot1", "slot2" or "slot3"
  static auto fields(auto& m) { return wireFields(m.glasses, m.hat, m.slotKey); }
  bool operator==(const MsgUpdateExtras&) const = default;
};

struct MsgPartnerRequest {
  static constexpr std::uint8_t kId = 25;
  std::string characterName;  // the character asked to partner
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgPartnerRequest&) const = default;
};

struct MsgAcceptPartner {
  static constexpr std::uint8_t kId = 26;
  std::string characterName;  // the inviting character
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgAcceptPartner&) const = default;
};

struct MsgLeavePartner {
  static constexpr std::uint8_t kId = 27;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgLeavePartner&) const = default;
};

struct MsgBlockListRequest {
  static constexpr std::uint8_t kId = 28;
  static auto fields(auto&) { return wireFields(); }
  bool operator==(const MsgBlockListRequest&) const = default;
};

struct MsgBlockChar {
  static constexpr std::uint8_t kId = 29;
  std::string characterName;
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgBlockChar&) const = default;
};

struct MsgUnblockChar {
  static constexpr std::uint8_t kId = 30;
  std::string characterName;
  static auto fields(auto& m) { return wireFields(m.characterName); }
  bool operator==(const MsgUnblockChar&) const = default;
};

struct MsgChangePassword {
  static constexpr std::uint8_t kId = 31;
  std::string newPasswordDigest;
  std::string currentPasswordDigest;
  static auto fields(auto& m) { return wireFields(m.newPasswordDigest, m.currentPasswordDigest); }
  bool operator==(const MsgChangePassword&) const = default;
};

using ClientMessage =
    std::variant<MsgKeepAlive, MsgLogin, MsgCharsRequest, MsgSelectChar, MsgCreateChar, MsgDeleteChar, MsgHostRoom,
                 MsgJoinRoom, MsgWaitInfoRequest, MsgLeaveRoom, MsgGameSetup, MsgFriendListRequest, MsgAddFriend,
                 MsgRemoveFriend, MsgGameInvite, MsgAcceptGameInvite, MsgDoubleSix, MsgMoveShown, MsgPlayTile, MsgPass,
                 MsgPlayerStatsRequest, MsgUpdateExtras, MsgPartnerRequest, MsgAcceptPartner, MsgLeavePartner,
                 MsgBlockListRequest, MsgBlockChar, MsgUnblockChar, MsgChangePassword>;

// The bytes to send. Throws EncodeError for a string the server would refuse (see wire.h).
Bytes encode(const ClientMessage& message);

// Reads one message from the front of the bytes: the message and its length, an error, or incomplete
// when the bytes end before the message does. Most callers want ClientMessageStream instead.
Decoded<ClientMessage> decodeClientMessage(std::span<const std::uint8_t> bytes,
                                           const Limits& limits = kClientMessageLimits);

}  // namespace protocol
