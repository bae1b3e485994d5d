/*
 * Supplies lists of client and server messages, filled by position from brace lists, and a helper
 * that encodes such a list back to back into one byte stream. The server list depends on a game
 * style, because the style decides how the game-end messages are read. A test therefore has to
 * decode with the same style it asked for here. Nothing keeps state between calls, so a test can
 * build the lists as often as it likes.
 */
#pragma once
// One message of every kind, with fields that differ from their defaults, for round trips and streams.

#include <vector>

#include "protocol/client_messages.h"
#include "protocol/server_messages.h"

namespace protocol_samples {

using namespace protocol;

// The values go to the record's fields by position and are all text, so inserting or moving a
// field shifts everything after it without a type error. Neighbouring values differ, so a codec
// that swaps two adjacent fields changes the record and fails an equality check.
inline CharRecordText sampleCharRecord(const std::string& name) {
  return {name, "12", "1", "2", "3", "4", "5", "6", "7", "8", "0", "3", "40", "5", "1", "2",
          "30", "4", "0", "1", "9", "3", "2", "1", "6", "12345", "7"};
}

inline std::vector<ClientMessage> everyClientMessage() {
  return {
      MsgKeepAlive{},
      MsgLogin{"cGxheWVyQGV4YW1wbGUuY29t", "5f4dcc3b5aa765d61d8327deb882cf99", "1.0.1"},
      MsgCharsRequest{},
      MsgSelectChar{"slot2"},
      MsgCreateChar{"slot3", "Bo", 12, 1, 2, 3, 1, 4, 5, 6, 2},
      MsgDeleteChar{"Ana"},
      MsgHostRoom{{4, 1, 1}},
      MsgJoinRoom{{2, 0, 1}},
      MsgWaitInfoRequest{},
      MsgLeaveRoom{},
      MsgGameSetup{{5, 3, 2, 1}},
      MsgFriendListRequest{},
      MsgAddFriend{"Bo"},
      MsgRemoveFriend{"Chi"},
      MsgGameInvite{"Dee"},
      MsgAcceptGameInvite{"room-4471"},
      MsgDoubleSix{27, 1},
      MsgMoveShown{},
      MsgPlayTile{20, 1, 0},
      MsgPass{},
      MsgPlayerStatsRequest{"Élodie"},
      MsgUpdateExtras{3, 5, "slot3"},
      MsgPartnerRequest{"Fay"},
      MsgAcceptPartner{"Gus"},
      MsgLeavePartner{},
      MsgBlockListRequest{},
      MsgBlockChar{"Hal"},
      MsgUnblockChar{"Ivo"},
      MsgChangePassword{"0c9669ec677a29edba9daea8a68227df", "926bb8e6c62c823e63afbd414e9229a7"},
  };
}

// Fills a hand with consecutive tile numbers, so hand(7) holds 7 to 13. Nothing checks the range:
// 21 is the highest start that stays within the tiles 0 to 27.
inline Hand hand(std::uint8_t first) {
  Hand tiles{};
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<std::uint8_t>(first + i);
  return tiles;
}

// Every server message as it travels in a match of the given style: the game ends carry points only
// where the style scores them.
inline std::vector<ServerMessage> everyServerMessage(common::GameStyle style) {
  // The points have to be absent in a style that does not score them. The decoder leaves them
  // empty there, so a value set here would not survive the round trip.
  const bool points = scoresPoints(style);
  const AvatarLook look{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  return {
      // The room of the match that follows: its style is the one the game ends are read in.
      StatusWaitRoom{{static_cast<std::uint8_t>(style), 2, 3, 1}, {{5, 12, "Ana"}, {0, 0, ""}, {3, 55, "Bo"}}},
      StatusMatchStart{{{111, look, 9, "Ana", hand(0)},
                        {222, look, 0, "Bo", hand(7)},
                        {333, look, 1, "Chi", hand(14)},
                        {444, look, 2, "Dee", hand(21)}}},
      StatusTurn{333},
      StatusTilePlayed{19, 1, 90},
      StatusPassed{},
      StatusGameWon{222, 1, points ? std::optional<int>(145) : std::nullopt},
      StatusGameBlocked{667, points ? std::optional<int>(30) : std::nullopt,
                        points ? std::optional<std::uint8_t>(0) : std::nullopt},
      StatusNextDeal{555, {{111, "Ana", hand(1)}, {222, "Bo", hand(8)}, {333, "Chi", hand(15)}, {444, "Dee", hand(20)}}},
      StatusPosePlayed{12, 0, 0},
      StatusPlayerStats{{"Bo", "7", "10", "1", "0", "2", "8", "1", "0", "1", "4", "2", "1", "0", "3", "5"}},
      StatusExtrasSaved{},
      StatusPlayerLeft{},
      StatusRoomCreated{"room-12"},
      StatusHostLeft{},
      StatusRoomJoined{"room-13"},
      StatusRoomMessage{"Room is#full"},
      StatusLoginOk{9},
      StatusFatalError{""},
      StatusCharSlots{{{1, sampleCharRecord("Ana")}, {3, sampleCharRecord("Zoë")}}},
      StatusCharStored{},
      StatusCharRefused{"Name is#taken"},
      StatusRankUp{},
      StatusFriendChange{"Friend#added"},
      StatusFriendList{{"Bo", "Chi", "Dee"}},
      StatusGameInvite{"Bo", "room-77"},
      StatusPartnerInvite{"Chi"},
      StatusPartnered{"Partnered", "Chi"},
      StatusPartnerLeft{},
      StatusMessage{"Hello"},
      StatusReply{"Done"},
      StatusBlockList{{"Mallory"}},
      StatusBlockListEmpty{},
      StatusBlockChange{"Blocked"},
      StatusPasswordChange{"Password has#been changed"},
      StatusRemovedInactive{},
      StatusServerFull{},
      StatusServerNotice{"Maintenance#at noon", 2},
  };
}

template <class Message>
protocol::Bytes concatenated(const std::vector<Message>& messages) {
  // Messages are joined without a separator, so a reader has to find where one ends from its own
  // layout. The order of the list is kept, which leaves the waiting room ahead of the game ends
  // whose style it announces. An empty list gives an empty stream.
  protocol::Bytes stream;
  for (const Message& message : messages) {
    const protocol::Bytes bytes = protocol::encode(message);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  return stream;
}

}  // namespace protocol_samples
