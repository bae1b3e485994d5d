#pragma once
// What a new character may be: the game's own name rules (so the server refuses exactly what the
// creation screen would), look values kept within the avatar's ranges, and a fresh record.

#include <string>
#include <string_view>

#include "protocol/records.h"
#include "rules/character_names.h"

namespace server {

inline constexpr int kFirstSlot = 1, kLastSlot = 3;

struct NewCharacter {
  std::string name;
  int nation = 0;
  protocol::AvatarLook look;
};

// The record of a character just made: its name as stored, nation and look clamped into their ranges,
// no glasses and no hat, every statistic and the score 0, rank 1.
protocol::CharRecordText freshCharacterRecord(const NewCharacter& character);

// "slot1" to "slot3" give 1 to 3; anything else 0.
int slotFromKey(std::string_view key);

}  // namespace server
