#pragma once
// What a player would read of a server message that is not the answer it waited for.

#include <string>

#include "protocol/server_messages.h"

namespace bot {

std::string refusalText(const protocol::ServerMessage& message);

}  // namespace bot
