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

void read(WireReader& in, RoomRequest& value);
void read(WireReader& in, RoomSetup& value);
void read(WireReader& in, WaitCard& value);
void read(WireReader& in, SlotRecord& value);
void read(WireReader& in, SeatInfo& value);
void read(WireReader& in, SeatDeal& value);
void read(WireReader& in, CharStatsRecord& value);

}  // namespace protocol
