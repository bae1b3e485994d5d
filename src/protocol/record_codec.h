#pragma once
// Writing and reading the records of records.h; used by the message encoders and decoders only.

#include "protocol/records.h"
#include "protocol/wire.h"

namespace protocol {

void write(WireWriter& out, const RoomRequest& request);
void write(WireWriter& out, const RoomSetup& setup);
void write(WireWriter& out, const WaitCard& card);
void write(WireWriter& out, const SlotRecord& slot);
void write(WireWriter& out, const SeatInfo& seat);
void write(WireWriter& out, const SeatDeal& seat);
void write(WireWriter& out, const CharStatsRecord& stats);

RoomRequest readRoomRequest(WireReader& in);
RoomSetup readRoomSetup(WireReader& in);
WaitCard readWaitCard(WireReader& in);
SlotRecord readSlotRecord(WireReader& in);
SeatInfo readSeatInfo(WireReader& in);
SeatDeal readSeatDeal(WireReader& in);
CharStatsRecord readCharStatsRecord(WireReader& in);

}  // namespace protocol
