#pragma once
// The field groups and repeated records that messages carry. Bytes are kept as the raw wire values
// (a game style is 1 to 5, a tile 0 to 27, and so on); judging whether a value makes sense is the
// receiver's business, not the wire format's.

#include <array>
#include <cstdint>
#include <string>

namespace protocol {

// Sent when hosting or joining a room.
struct RoomRequest {
  std::uint8_t gameStyle = 0;  // a common::GameStyle
  std::uint8_t isPrivate = 0;  // 1 for a private room
  std::uint8_t partners = 0;   // 1 when playing in partners
  bool operator==(const RoomRequest&) const = default;
};

// A room's settings, sent by its host and repeated in every waiting-room update.
struct RoomSetup {
  std::uint8_t gameStyle = 0;  // a common::GameStyle
  std::uint8_t tileSet = 0;    // a common::TileSet
  std::uint8_t location = 0;   // a common::TableLocation
  std::uint8_t partners = 0;   // 1 when playing in partners
  bool operator==(const RoomSetup&) const = default;
};

// The ten avatar values in their fixed order.
struct AvatarLook {
  std::uint8_t skinTone = 0;
  std::uint8_t avatarChin = 0;
  std::uint8_t avatarEye = 0;
  std::uint8_t avatarEyebrow = 0;
  std::uint8_t avatarMouth = 0;
  std::uint8_t avatarNose = 0;
  std::uint8_t avatarHair = 0;
  std::uint8_t avatarHairColour = 0;
  std::uint8_t avatarShades = 0;
  std::uint8_t avatarHat = 0;
  bool operator==(const AvatarLook&) const = default;
};

// One seat of the waiting room. Rank 0 marks an empty seat.
struct WaitCard {
  std::uint8_t rank = 0;
  std::uint8_t nationality = 0;  // 1 to 55
  std::string characterName;
  bool operator==(const WaitCard&) const = default;
};

// A character as the server stores it: the 27 values of the character record, each as text.
struct CharRecordText {
  std::string name, nation;
  std::string skinTone, avatarChin, avatarEye, avatarEyebrow, avatarMouth, avatarNose, avatarHair,
      avatarHairColour, avatarShades, avatarHat;
  std::string wins, setWins, wins500, wins250, gamesLost, setsLost, lost500, lost250, blocks, blockWins,
      loveGiven, loveRecieved, keyWins, score, rank;
  bool operator==(const CharRecordText&) const = default;
};

// One filled character slot. Slots travel only as 1, 2 or 3.
struct SlotRecord {
  std::uint8_t slot = 1;
  CharRecordText record;
  bool operator==(const SlotRecord&) const = default;
};

using Hand = std::array<std::uint8_t, 7>;  // tile numbers in deal order

// One seat at the start of an online match.
struct SeatInfo {
  int seatCode = 0;  // 111, 222, 333 or 444
  AvatarLook look;
  std::uint8_t furtherValue = 0;  // sent by the server, not used by the game
  std::string name;
  Hand tiles{};
  bool operator==(const SeatInfo&) const = default;
};

// One seat of a later deal.
struct SeatDeal {
  int seatCode = 0;
  std::string name;
  Hand tiles{};
  bool operator==(const SeatDeal&) const = default;
};

// Another player's statistics, for the stats card: 16 values as text.
struct CharStatsRecord {
  std::string name, nat, wins, setWins, wins500, wins250, losses, setLosses, losses500, losses250, blocks,
      blockWins, loveGiven, loveTaken, keyWins, rank;
  bool operator==(const CharStatsRecord&) const = default;
};

}  // namespace protocol
