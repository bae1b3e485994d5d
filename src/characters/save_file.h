#pragma once
// The save file `savedata.ini`: an INI text, every byte scrambled at rest with the one-byte key. Each
// access is one SaveFileBracket: the file is read and unscrambled in memory, used, and, when anything
// changed, scrambled again and put in place by one rename of the scratch file over it. The file on
// disk is therefore always whole and always scrambled, whenever the game stops.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "characters/save_text.h"
#include "engine/ini.h"

namespace engine {
class World;
}

namespace characters {

inline constexpr std::string_view kSaveFileName = "savedata.ini";
// Each write fills a scratch file of its own named after this one (see engine::Files::replace).
inline constexpr std::string_view kScratchFileName = "kybn894fni2m.ini";
inline constexpr std::string_view kDamagedFileName = "savedata-damaged.ini";
inline constexpr std::uintmax_t kMaxSaveFileBytes = 1 << 20;

class SaveFileBracket {
 public:
  // Reads the file. One that begins plain ("[") is read as it stands and scrambled by the next write;
  // one that cannot be read is renamed aside, the player is told once (save_file_notice.h) and the
  // access starts from an empty file.
  explicit SaveFileBracket(engine::World& world);
  // Closes the bracket if the access did not.
  ~SaveFileBracket();
  SaveFileBracket(const SaveFileBracket&) = delete;
  SaveFileBracket& operator=(const SaveFileBracket&) = delete;

  const engine::IniFile& read() const { return own_ ? *own_ : *shared_; }
  engine::IniFile& write();
  // Writes the file back when the access changed it. False when that failed: the old file then stays
  // and the player is told.
  bool close();

 private:
  engine::World& world_;
  // The file as read, shared with later accesses for as long as the bytes on disk stay the same; an
  // access that writes works on a copy of its own.
  std::shared_ptr<const engine::IniFile> shared_;
  std::optional<engine::IniFile> own_;
  bool changed_ = false;
  bool closed_ = false;
};

}  // namespace characters
