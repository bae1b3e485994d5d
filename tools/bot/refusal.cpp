#include "tools/bot/refusal.h"

namespace bot {

std::string refusalText(const protocol::ServerMessage& message) {
  if (const auto* fatal = std::get_if<protocol::StatusFatalError>(&message)) return fatal->message;
  if (std::holds_alternative<protocol::StatusServerFull>(message)) return "Server at#Capacity";
  if (const auto* notice = std::get_if<protocol::StatusServerNotice>(&message)) return notice->message;
  if (const auto* reply = std::get_if<protocol::StatusReply>(&message)) return reply->message;
  return "status " + std::to_string(std::visit([](const auto& m) { return static_cast<int>(m.kStatus); }, message));
}

}  // namespace bot
