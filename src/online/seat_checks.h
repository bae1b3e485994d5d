#pragma once
// Whether the seat records of a match start or of a new deal can be played from: four of them, the
// four seat codes once each, the local player's name among four distinct names, looks in their ranges,
// and the 28 tiles of the set dealt once each. Every seat finds its record by scanning the values, so a
// name must not read as any other value of the records. Records that fail are a server fault: the
// client refuses them rather than sit at a table that can never deal.

#include <string>
#include <vector>

#include "protocol/records.h"

namespace online {

bool seatsPlayable(const std::vector<protocol::SeatInfo>& seats, const std::string& userName);
bool dealPlayable(const std::vector<protocol::SeatDeal>& seats, const std::string& userName);

}  // namespace online
