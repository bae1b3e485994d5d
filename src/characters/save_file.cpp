#include "characters/save_file.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "characters/save_file_notice.h"
#include "common/settings.h"
#include "engine/world.h"

namespace characters {

namespace {

// Moves the damaged file out of the way under a name not yet taken, so that nothing overwrites it.
bool setAside(const engine::Files& files) {
  std::string name(kDamagedFileName);
  for (int n = 2; files.exists(name); ++n) {
    name = std::string(kDamagedFileName);
    name.insert(name.rfind('.'), "-" + std::to_string(n));
  }
  return files.rename(kSaveFileName, name);
}

// The last file read or written here, with its bytes as they lie on disk. An access that finds the
// same bytes takes it instead of reading them again, so the four accesses of the slots screen read a
// large file once; any other bytes, from whatever wrote them, are read afresh.
struct LastFile {
  std::filesystem::path path;
  std::string bytes;
  std::shared_ptr<const engine::IniFile> ini;
};

LastFile& lastFile() {
  static LastFile last;
  return last;
}

}  // namespace

SaveFileBracket::SaveFileBracket(engine::World& world)
    : world_(world), shared_(std::make_shared<const engine::IniFile>()) {
  const engine::Files& files = world.files;
  if (!files.exists(kSaveFileName)) return;
  // Four short sections never come near this; anything larger is not our file and is not read into memory.
  const bool oversized = files.size(kSaveFileName).value_or(0) > kMaxSaveFileBytes;
  const std::optional<std::string> bytes = oversized ? std::nullopt : files.read(kSaveFileName);
  if (bytes) {
    LastFile& last = lastFile();
    if (last.ini && last.path == files.path(kSaveFileName) && last.bytes == *bytes) {
      shared_ = last.ini;
      return;
    }
    if (auto text = readSaveBytes(*bytes, common::settings::kSaveFileKey)) {
      shared_ = std::make_shared<const engine::IniFile>(std::move(text->ini));
      changed_ = text->plain;  // scrambled again when this access closes
      if (!text->plain) last = {files.path(kSaveFileName), *bytes, shared_};
      return;
    }
  }
  noticeSaveFileProblem(world, kDamagedSaveCaption);
  // A file that cannot be moved aside must not be overwritten either: this access then writes nothing.
  if (!setAside(files)) closed_ = true;
}

SaveFileBracket::~SaveFileBracket() { close(); }

engine::IniFile& SaveFileBracket::write() {
  changed_ = true;
  if (!own_) own_ = *shared_;
  return *own_;
}

bool SaveFileBracket::close() {
  if (closed_) return !changed_;
  closed_ = true;
  if (!changed_) return true;
  std::string bytes = script_crypt(read().text(), common::settings::kSaveFileKey);
  if (!world_.files.replace(kSaveFileName, bytes, kScratchFileName)) {
    noticeSaveFileProblem(world_, kUnsavedCaption);
    return false;
  }
  if (own_) {
    shared_ = std::make_shared<const engine::IniFile>(std::move(*own_));
    own_.reset();
  }
  lastFile() = {world_.files.path(kSaveFileName), std::move(bytes), shared_};
  changed_ = false;
  return true;
}

}  // namespace characters
