#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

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

// Writes every byte and forces it to the disk before returning, so a later rename never exposes a
// half-written file after a power loss.
bool writeDurably(const std::filesystem::path& file, std::string_view contents) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
  if (!writeDurably(path(scratch), contents) || !renameFile(path(scratch), path(name))) {
    std::error_code ec;
    std::filesystem::remove(path(scratch), ec);
    return false;
  }
  syncFolder(root_);
  return true;
}

}  // namespace engine
