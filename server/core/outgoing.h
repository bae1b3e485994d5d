#pragma once
// A message on its way to one session: what the server's parts hand to the network layer.

#include <cstdint>

#include "protocol/server_messages.h"

namespace server {

using SessionId = std::uint64_t;

struct Outgoing {
  SessionId to;
  protocol::ServerMessage message;
};

}  // namespace server
