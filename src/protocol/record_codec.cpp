/*
 * Spells out records as write and read pairs that must visit the same fields in the same order,
 * since the bytes carry no field names or tags. Long runs of like fields follow tables of member
 * pointers shared by both directions. The short records list their fields by hand in both
 * functions, so a change to one must be repeated in the other. Readers return no verdict: trouble
 * stays in the WireReader, which the caller checks afterwards.
 */
#include "protocol/record_codec.h"

namespace protocol {

namespace {

// The wire order of the text records, kept in one place for both directions.
constexpr std::array<std::string CharRecordText::*, 27> kCharRecordOrder = {
    &CharRecordText::name,         &CharRecordText::nation,       &CharRecordText::skinTone,
    &CharRecordText::avatarChin,   &CharRecordText::avatarEye,    &CharRecordText::avatarEyebrow,
    &CharRecordText::avatarMouth,  &CharRecordText::avatarNose,   &CharRecordText::avatarHair,
    &CharRecordText::avatarHairColour, &CharRecordText::avatarShades, &CharRecordText::avatarHat,
    &CharRecordText::wins,         &CharRecordText::setWins,      &CharRecordText::wins500,
    &CharRecordText::wins250,      &CharRecordText::gamesLost,    &CharRecordText::setsLost,
    &CharRecordText::lost500,      &CharRecordText::lost250,      &CharRecordText::blocks,
    &CharRecordText::blockWins,    &CharRecordText::loveGiven,    &CharRecordText::loveRecieved,
    &CharRecordText::keyWins,      &CharRecordText::score,        &CharRecordText::rank,
};

// The size is written out and must match the list: with fewer than 16 entries the rest would be
// null member pointers, which the loops would then dereference. Unlike the character record, this
// one has no score.
constexpr std::array<std::string CharStatsRecord::*, 16> kCharStatsOrder = {
    &CharStatsRecord::name,      &CharStatsRecord::nat,       &CharStatsRecord::wins,
    &CharStatsRecord::setWins,   &CharStatsRecord::wins500,   &CharStatsRecord::wins250,
    &CharStatsRecord::losses,    &CharStatsRecord::setLosses, &CharStatsRecord::losses500,
    &CharStatsRecord::losses250, &CharStatsRecord::blocks,    &CharStatsRecord::blockWins,
    &CharStatsRecord::loveGiven, &CharStatsRecord::loveTaken, &CharStatsRecord::keyWins,
    &CharStatsRecord::rank,
};

// These ten values travel as single bytes here, but as strings inside a character record.
constexpr std::array<std::uint8_t AvatarLook::*, 10> kLookOrder = {
    &AvatarLook::skinTone,   &AvatarLook::avatarChin, &AvatarLook::avatarEye,        &AvatarLook::avatarEyebrow,
    &AvatarLook::avatarMouth, &AvatarLook::avatarNose, &AvatarLook::avatarHair, &AvatarLook::avatarHairColour,
    &AvatarLook::avatarShades, &AvatarLook::avatarHat,
};

void writeLook(WireWriter& out, const AvatarLook& look) {
  for (const auto field : kLookOrder) out.byte(look.*field);
}

AvatarLook readLook(WireReader& in) {
  AvatarLook look;
  for (const auto field : kLookOrder) look.*field = in.byte();
  return look;
}

void writeHand(WireWriter& out, const Hand& tiles) {
  for (const std::uint8_t tile : tiles) out.byte(tile);
}

// No length travels with a hand: exactly seven bytes are taken, whatever their values.
Hand readHand(WireReader& in) {
  Hand tiles{};
  for (std::uint8_t& tile : tiles) tile = in.byte();
  return tiles;
}

constexpr bool isSlot(std::uint8_t slot) { return slot >= 1 && slot <= 3; }

}  // namespace

void write(WireWriter& out, const RoomRequest& request) {
  out.byte(request.gameStyle);
  out.byte(request.isPrivate);
  out.byte(request.partners);
}

void write(WireWriter& out, const RoomSetup& setup) {
  out.byte(setup.gameStyle);
  out.byte(setup.tileSet);
  out.byte(setup.location);
  out.byte(setup.partners);
}

void write(WireWriter& out, const WaitCard& card) {
  out.byte(card.rank);
  out.byte(card.nationality);
  out.string(card.characterName);
}

void write(WireWriter& out, const SlotRecord& slot) {
  // A slot outside 1 to 3 would leave the receiver unable to tell where the record ends.
  if (!isSlot(slot.slot)) throw EncodeError(EncodeProblem::SlotOutOfRange);
  // The slot is checked before this byte goes out, so a refused one adds nothing of its record,
  // though fields written earlier stay in the buffer.
  out.byte(slot.slot);
  for (const auto field : kCharRecordOrder) out.string(slot.record.*field);
}

// Holds 18 single bytes (10 for the look, 1 for furtherValue, 7 tiles) beside two fields of
// varying length, so where the name starts depends on how many digits seatCode has.
void write(WireWriter& out, const SeatInfo& seat) {
  out.number(seat.seatCode);
  writeLook(out, seat.look);
  out.byte(seat.furtherValue);
  out.string(seat.name);
  writeHand(out, seat.tiles);
}

void write(WireWriter& out, const SeatDeal& seat) {
  out.number(seat.seatCode);
  out.string(seat.name);
  writeHand(out, seat.tiles);
}

void write(WireWriter& out, const CharStatsRecord& stats) {
  for (const auto field : kCharStatsOrder) out.string(stats.*field);
}

void read(WireReader& in, RoomRequest& request) {
  request.gameStyle = in.byte();
  request.isPrivate = in.byte();
  request.partners = in.byte();
}

void read(WireReader& in, RoomSetup& setup) {
  setup.gameStyle = in.byte();
  setup.tileSet = in.byte();
  setup.location = in.byte();
  setup.partners = in.byte();
}

void read(WireReader& in, WaitCard& card) {
  card.rank = in.byte();
  card.nationality = in.byte();
  card.characterName = in.string();
}

void read(WireReader& in, SlotRecord& slot) {
  slot.slot = in.byte();
  // Once the reader has stopped, the byte is not a received value and its range is not judged;
  // otherwise a message merely cut short here could be refused as SlotOutOfRange.
  if (!in.stopped() && !isSlot(slot.slot)) in.fail(ParseError::SlotOutOfRange);
  for (const auto field : kCharRecordOrder) slot.record.*field = in.string();
}

void read(WireReader& in, SeatInfo& seat) {
  seat.seatCode = in.number();
  seat.look = readLook(in);
  seat.furtherValue = in.byte();
  seat.name = in.string();
  seat.tiles = readHand(in);
}

// The name follows the seat code directly; reading this record as a SeatInfo would take the 11
// bytes after the code for the look and furtherValue.
void read(WireReader& in, SeatDeal& seat) {
  seat.seatCode = in.number();
  seat.name = in.string();
  seat.tiles = readHand(in);
}

void read(WireReader& in, CharStatsRecord& stats) {
  for (const auto field : kCharStatsOrder) stats.*field = in.string();
}

}  // namespace protocol
