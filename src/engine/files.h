#pragma once
// The game's data folder: the one place where what lasts from one run to the next is kept. Names are
// plain file names inside the folder; the folder is created on the first write.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/dominoes, else ~/.local/share/dominoes, else a "dominoes" folder under the working directory.
std::filesystem::path defaultDataFolder();

class Files {
 public:
  explicit Files(std::filesystem::path root = defaultDataFolder());

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }
  std::filesystem::path path(std::string_view name) const { return root_ / std::string(name); }

  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;                       // true when the file is gone afterwards
  bool rename(std::string_view from, std::string_view to) const;  // replaces `to` if it exists

  // In bytes; nothing when the file is missing.
  std::optional<std::uintmax_t> size(std::string_view name) const;
  // The whole file, or nothing when it is missing or unreadable.
  std::optional<std::string> read(std::string_view name) const;
  // Writes the whole file in place; false on any failure.
  bool write(std::string_view name, std::string_view contents) const;
  // Writes `contents` to a scratch file of its own, flushes it to the disk and renames it over `name`.
  // At every moment `name` holds either its old contents or the new ones, whole; on failure the old
  // file stays. The scratch file is named after `scratch` with this process's id and a count put before
  // its extension, and made only if no file has that name, so no two writes, of one process or of two,
  // ever fill the same scratch file.
  bool replace(std::string_view name, std::string_view contents, std::string_view scratch) const;

  // Removes the scratch files that `replace` made under `scratch` and whose writing process is gone, as
  // a crash between a write and its rename leaves them; a file whose writer still runs, or of any other
  // name, stays. For the holder of the folder's lock (folder_lock.h) only: a copy of the game in another
  // process namespace on this folder could otherwise be taken for gone. Returns how many went.
  int removeLeftScratchFiles(std::string_view scratch) const;

  // The rename step of `replace`, replaceable so a test can make it fail as a crash would.
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> renameFile;

 private:
  bool ensureRoot() const;
  std::filesystem::path root_;
};

}  // namespace engine
