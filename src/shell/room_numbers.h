#pragma once
// The numbers by which screens are named in room changes, and the rooms they stand for.

#include <string_view>

#include "common/types.h"

namespace shell {

// The room's registered name; empty for RoomNumber::None or a number outside the table.
std::string_view roomName(common::RoomNumber number);
// RoomNumber::None for a room that has no number.
common::RoomNumber roomNumber(std::string_view name);

}  // namespace shell
