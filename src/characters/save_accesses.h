#pragma once
// Every read and write of the save file, each one SaveFileBracket. Slots are numbered 1 to 3 (the
// global `charCreate`); any other slot number reads as an empty slot and writes nothing.

#include <functional>
#include <string>
#include <string_view>

#include "characters/char_record.h"

namespace engine {
class World;
}

namespace characters {

// "save1" to "save3"; empty for any other slot.
std::string slotSection(int slot);

// Reads a whole slot section ("save1" to "save3"); an empty or missing one reads as the defaults.
CharRecord loadSlot(engine::World& world, std::string_view section);
// The highest rank any single-play character has reached (section `User`, key `maxRank`), 1 to 12.
int readMaxRank(engine::World& world);
// The e-mail address of the last accepted password login; empty when there was none.
std::string lastLogin(engine::World& world);

// These return false when the file could not be written; the file then holds what it held before.
// Writes a new character's whole section, replacing whatever the slot held.
bool createCharacter(engine::World& world, int slot, const CharRecord& character);
// Writes nothing, and returns false, for a slot that holds no character.
bool saveExtras(engine::World& world, int slot, int avatarShades, int avatarHat);
// Removes only the slot's section; `User` and the other slots stay as they are.
bool deleteCharacter(engine::World& world, int slot);
bool rememberLogin(engine::World& world, std::string_view email);

// The end-of-game tally's access: `addResults` adds the game's statistics and points to the slot's
// character, then the promotion they earn is applied (see promotion.h); only the keys that changed are
// written back, with `User` `maxRank` on a new highest rank. Returns the character as saved. Online,
// or for a slot that holds no character, nothing is read or written and an empty record is returned.
CharRecord script_saveGameResult(engine::World& world, int slot, const std::function<void(CharRecord&)>& addResults);

}  // namespace characters
