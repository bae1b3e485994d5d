#include "characters/save_file.h"

#include <optional>

#include "characters/save_file_notice.h"
#include "characters/save_sections.h"
#include "common/settings.h"
#include "engine/world.h"

namespace characters {

namespace {

// Everything the writer writes starts a section on its first line, holds no line the reader skips,
// names no section or key twice and keeps its sections whole; a file that does not is damaged,
// scrambled under another key or not ours.
std::optional<engine::IniFile> parseWhole(std::string_view text) {
  if (text.empty()) return engine::IniFile{};
  if (text.front() != '[') return std::nullopt;
  engine::IniFile ini = engine::IniFile::parse(text);
  if (ini.skippedLines() > 0 || ini.repeatedNames() > 0 || !sectionsReadWhole(ini)) return std::nullopt;
  return ini;
}

// Moves the damaged file out of the way under a name not yet taken, so that nothing overwrites it.
bool setAside(const engine::Files& files) {
  std::string name(kDamagedFileName);
  for (int n = 2; files.exists(name); ++n) {
    name = std::string(kDamagedFileName);
    name.insert(name.rfind('.'), "-" + std::to_string(n));
  }
  return files.rename(kSaveFileName, name);
}

}  // namespace

std::string script_crypt(std::string_view bytes, unsigned char key) {
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return out;
}

SaveFileBracket::SaveFileBracket(engine::World& world) : world_(world) {
  const engine::Files& files = world.files;
  if (!files.exists(kSaveFileName)) return;
  // Four short sections never come near this; anything larger is not our file and is not read into memory.
  const bool oversized = files.size(kSaveFileName).value_or(0) > kMaxSaveFileBytes;
  const std::optional<std::string> bytes = oversized ? std::nullopt : files.read(kSaveFileName);
  if (bytes) {
    const bool plain = !bytes->empty() && bytes->front() == '[';
    if (auto ini = parseWhole(plain ? *bytes : script_crypt(*bytes, common::settings::kSaveFileKey))) {
      ini_ = std::move(*ini);
      changed_ = plain;  // scrambled again when this access closes
      return;
    }
  }
  noticeSaveFileProblem(world, kDamagedSaveCaption);
  // A file that cannot be moved aside must not be overwritten either: this access then writes nothing.
  if (!setAside(files)) closed_ = true;
}

SaveFileBracket::~SaveFileBracket() { close(); }

bool SaveFileBracket::close() {
  if (closed_) return !changed_;
  closed_ = true;
  if (!changed_) return true;
  if (!world_.files.replace(kSaveFileName, script_crypt(ini_.text(), common::settings::kSaveFileKey),
                            kScratchFileName)) {
    noticeSaveFileProblem(world_, kUnsavedCaption);
    return false;
  }
  changed_ = false;
  return true;
}

}  // namespace characters
