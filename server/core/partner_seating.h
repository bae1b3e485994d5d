#pragma once
// Partners sit across the table from each other: seats 111 and 333, or 222 and 444.

#include <functional>
#include <optional>
#include <vector>

#include "server/core/outgoing.h"

namespace server {

using PartnerOf = std::function<std::optional<SessionId>(SessionId)>;

// The order to seat four members in, as indexes into `members` (join order): each pair of partners
// among them across the table, on the side (seats one and three, or two and four) its first member
// joined on when that side is free; everyone else in join order in the seats left.
std::vector<std::size_t> seatingOrder(const std::vector<SessionId>& members, const PartnerOf& partnerOf);

}  // namespace server
