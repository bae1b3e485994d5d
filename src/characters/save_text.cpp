/*
 * Converts between the save file's bytes and its INI text, and yields a parsed file only if every
 * check passes.
 */
#include "characters/save_text.h"

#include "characters/save_sections.h"

namespace characters {

std::string script_crypt(std::string_view bytes, unsigned char key) {
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return out;
}

std::optional<SaveText> readSaveBytes(std::string_view bytes, unsigned char key) {
  // An empty file counts as a valid save without sections; returning here also keeps front() off
  // an empty string.
  if (bytes.empty()) return SaveText{};
  const bool plain = bytes.front() == '[';
  const std::string text = plain ? std::string(bytes) : script_crypt(bytes, key);
  if (text.front() != '[') return std::nullopt;
  engine::IniFile ini = engine::IniFile::parse(text);
  if (ini.skippedLines() > 0 || ini.repeatedNames() > 0 || !sectionsReadWhole(ini)) return std::nullopt;
  return SaveText{std::move(ini), plain};
}

}  // namespace characters
