#pragma once
// Another player's stats card, as the server fills it from the character's stored record. Every request
// is answered, so a card never waits for nothing: a name no character has gets the name back and zeros.

#include <optional>
#include <string_view>

#include "protocol/records.h"

namespace server {

protocol::CharStatsRecord statsCard(const std::optional<protocol::CharRecordText>& stored, std::string_view askedName);

}  // namespace server
