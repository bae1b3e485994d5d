#pragma once
// What a new character may be: the game's own name rules (so the server refuses exactly what the
// creation screen would), a nation and look values that exist, and a fresh record.

#include <string>
#include <string_view>

#include "protocol/client_messages.h"
#include "protocol/records.h"
#include "rules/character_names.h"

namespace server {

inline constexpr int kFirstSlot = 1, kLastSlot = 3;

// Our game never sends a look or nation outside the editor's choices, so such a character comes from
// a damaged or foreign client.
inline constexpr std::string_view kNotACharacter = "Character could#not be created";

// Why the character cannot be made, whoever else holds its name: the name rules' refusal first, then
// kNotACharacter for a nation or look value outside its range. Empty when it may be made.
std::string_view creationRefusal(const protocol::MsgCreateChar& character);

// The record of a character that passed creationRefusal: its name as stored, its nation and look, no
// glasses and no hat, every statistic and the score 0, rank 1.
protocol::CharRecordText freshCharacterRecord(const protocol::MsgCreateChar& character);

// "slot1" to "slot3" give 1 to 3; anything else 0.
int slotFromKey(std::string_view key);

}  // namespace server
