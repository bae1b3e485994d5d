#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
}

// "stem.ext" parted before its extension, where a scratch file's process id and count go.
struct ScratchName {
  std::string_view stem, extension;
};
ScratchName partsOf(std::string_view scratch) {
  const auto dot = scratch.rfind('.');
  if (dot == std::string_view::npos) return {scratch, {}};
  return {scratch.substr(0, dot), scratch.substr(dot)};
}

// "stem.ext" becomes "stem-<process id>-<count>.ext".
std::string uniqueName(std::string_view scratch) {
  static unsigned long count = 0;
  const ScratchName parts = partsOf(scratch);
  return std::string(parts.stem) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count) +
         std::string(parts.extension);
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that filled the scratch file `name`, when `name` is one of `uniqueName(scratch)`'s.
std::optional<pid_t> writerOf(std::string_view name, std::string_view scratch) {
  const ScratchName parts = partsOf(scratch);
  const std::string prefix = std::string(parts.stem) + "-";
  if (name.size() <= prefix.size() + parts.extension.size() || !name.starts_with(prefix) ||
      !name.ends_with(parts.extension))
    return std::nullopt;
  const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - parts.extension.size());
  const auto dash = middle.find('-');
  if (dash == std::string_view::npos || !allDigits(middle.substr(0, dash)) || !allDigits(middle.substr(dash + 1)))
    return std::nullopt;
  const pid_t pid = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
  if (pid <= 0) return std::nullopt;
  return pid;
}

// No process of that id is left; one that exists but is another user's is not gone.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Makes the file, which must not exist yet, writes every byte and forces it to the disk before
// returning, so a later rename never exposes a half-written file after a power loss.
// `made` tells whether the file was made, whatever happened after.
bool writeDurably(const std::filesystem::path& file, std::string_view contents, bool& made) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  made = fd >= 0;
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Makes a finished rename durable too.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dominoes";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "dominoes";
  return std::filesystem::path("dominoes");
}

Files::Files(std::filesystem::path root) : renameFile(renameOver), root_(std::move(root)) {}

bool Files::ensureRoot() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return std::filesystem::is_directory(root_, ec);
}

bool Files::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path(name), ec);
}

bool Files::remove(std::string_view name) const {
  std::error_code ec;
  std::filesystem::remove(path(name), ec);
  return !exists(name);
}

bool Files::rename(std::string_view from, std::string_view to) const {
  return exists(from) && renameFile(path(from), path(to));
}

std::optional<std::uintmax_t> Files::size(std::string_view name) const {
  std::error_code ec;
  const std::uintmax_t bytes = std::filesystem::file_size(path(name), ec);
  if (ec || !exists(name)) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::read(std::string_view name) const {
  if (!exists(name)) return std::nullopt;
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

bool Files::write(std::string_view name, std::string_view contents) const {
  if (!ensureRoot()) return false;
  std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  return !out.fail();
}

bool Files::replace(std::string_view name, std::string_view contents, std::string_view scratch) const {
  if (!ensureRoot()) return false;
  // A name already taken is a scratch file left by a copy that stopped before its rename, under an id
  // the system has since given to this process: the next count is free.
  std::filesystem::path file;
  bool made = false;
  bool written = false;
  for (int attempt = 0; attempt < 8 && !made; ++attempt) {
    file = path(uniqueName(scratch));
    written = writeDurably(file, contents, made);
    if (!made && errno != EEXIST) break;
  }
  if (!written || !renameFile(file, path(name))) {
    // Only a file this write made is removed, never one that was there before.
    std::error_code ec;
    if (made) std::filesystem::remove(file, ec);
    return false;
  }
  syncFolder(root_);
  return true;
}

int Files::removeLeftScratchFiles(std::string_view scratch) const {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator entry(root_, ec), end; !ec && entry != end; entry.increment(ec)) {
    const std::string name = entry->path().filename().string();
    const std::optional<pid_t> writer = writerOf(name, scratch);
    std::error_code kind;
    if (!writer || !entry->is_regular_file(kind) || entry->is_symlink(kind) || !processGone(*writer)) continue;
    std::error_code gone;
    if (std::filesystem::remove(entry->path(), gone)) ++removed;
  }
  return removed;
}

}  // namespace engine
