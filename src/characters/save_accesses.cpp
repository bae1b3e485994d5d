#include "characters/save_accesses.h"

#include "characters/promotion.h"
#include "rules/ranks.h"
#include "characters/save_file.h"
#include "engine/world.h"

namespace characters {

namespace {
constexpr std::string_view kUser = "User";
}

std::string slotSection(int slot) { return slot >= 1 && slot <= 3 ? "save" + std::to_string(slot) : std::string{}; }

CharRecord loadSlot(engine::World& world, std::string_view section) {
  const SaveFileBracket save(world);
  return readSection(save.read(), section);
}

int readMaxRank(engine::World& world) {
  const SaveFileBracket save(world);
  return clampWhole(save.read().readReal(kUser, "maxRank", 1), 1, rules::kTopRank);
}

std::string lastLogin(engine::World& world) {
  const SaveFileBracket save(world);
  return save.read().readString(kUser, "name", "");
}

bool createCharacter(engine::World& world, int slot, const CharRecord& character) {
  const std::string section = slotSection(slot);
  if (section.empty()) return false;
  SaveFileBracket save(world);
  save.write().deleteSection(section);
  writeSection(save.write(), section, character);
  return save.close();
}

bool saveExtras(engine::World& world, int slot, int avatarShades, int avatarHat) {
  const std::string section = slotSection(slot);
  if (section.empty()) return false;
  SaveFileBracket save(world);
  // A slot emptied under the screen (its file was found damaged and kept aside) gets no section of
  // glasses and hat without a character.
  if (readSection(save.read(), section).empty()) return false;
  save.write().writeReal(section, "avatarShades", avatarShades);
  save.write().writeReal(section, "avatarHat", avatarHat);
  return save.close();
}

bool deleteCharacter(engine::World& world, int slot) {
  const std::string section = slotSection(slot);
  if (section.empty()) return false;
  SaveFileBracket save(world);
  save.write().deleteSection(section);
  return save.close();
}

bool rememberLogin(engine::World& world, std::string_view email) {
  SaveFileBracket save(world);
  save.write().writeString(kUser, "name", email);
  return save.close();
}

CharRecord script_saveGameResult(engine::World& world, int slot, const std::function<void(CharRecord&)>& addResults) {
  const std::string section = slotSection(slot);
  // Online characters, their statistics and ranks are the game server's; the save file is not touched.
  if (section.empty() || world.globals.gameType == static_cast<int>(common::GameType::Online)) return {};
  SaveFileBracket save(world);
  const CharRecord before = readSection(save.read(), section);
  // A slot emptied under the game (its file was found damaged and kept aside) earns nobody anything:
  // no nameless section is written and no promotion shown.
  if (before.empty()) return before;
  CharRecord after = before;
  addResults(after);
  // The highest rank reached is only ever raised, whatever the global value says.
  const int highest = clampWhole(save.read().readReal(kUser, "maxRank", 1), 1, rules::kTopRank);
  if (script_promote(world, after) && after.rank > highest) save.write().writeReal(kUser, "maxRank", after.rank);
  if (after != before) writeChanges(save.write(), section, before, after);
  save.close();
  return after;
}

}  // namespace characters
