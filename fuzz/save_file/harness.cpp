// The game's reading of its save file: any bytes, as a damaged disk or another program may leave them.
// A file the game accepts reads back the same after the game writes it again, and every character in
// it reads within its fields' ranges and writes back unchanged.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "characters/char_record.h"
#include "characters/save_text.h"
#include "common/settings.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

void checkCharacter(const engine::IniFile& ini, const std::string& section) {
  const characters::CharRecord record = characters::readSection(ini, section);
  for (const characters::NumberField& field : characters::kNumberFields)
    if (record.*field.member < field.min || record.*field.member > field.max) fault("a character's value is out of its range");
  engine::IniFile written;
  characters::writeSection(written, section, record);
  if (characters::readSection(written, section) != record) fault("a character does not read back as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto text = characters::readSaveBytes(bytes, common::settings::kSaveFileKey);
  if (!text) return 0;
  for (const std::string& section : text->ini.sections()) checkCharacter(text->ini, section);

  const std::string written = text->ini.text();
  const auto again = characters::readSaveBytes(characters::script_crypt(written, common::settings::kSaveFileKey),
                                               common::settings::kSaveFileKey);
  if (!again || again->ini.text() != written) fault("a file the game accepts does not read back after it is written");
  return 0;
}
