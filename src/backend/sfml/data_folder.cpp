/*
 * Picks one data folder by trying candidates in a fixed order, each accepted only when it holds a
 * sprites directory. A value from the environment or a build tree ends the search even when it
 * fails that test; a missing installed folder does not.
 */
#include "backend/sfml/data_folder.h"

#include <system_error>

namespace sfml {
namespace {

bool looksLikeData(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder / "sprites", ignored);
}

}  // namespace

std::optional<std::filesystem::path> findDataFolder(const char* environmentValue,
                                                    const std::filesystem::path& program) {
  if (environmentValue && *environmentValue) {
    const std::filesystem::path named(environmentValue);
    return looksLikeData(named) ? std::optional(named) : std::nullopt;
  }
  // For /opt/g/bin/dominoes this is /opt/g/share/dominoes/data: the first parent drops the
  // program's name, the second the bin folder.
  const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "dominoes" / "data";
  if (looksLikeData(installed)) return installed;
  std::error_code ignored;
  for (std::filesystem::path folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (std::filesystem::is_regular_file(folder / "CMakeCache.txt", ignored)) {
      const std::filesystem::path built = folder / "data";
      return looksLikeData(built) ? std::optional(built) : std::nullopt;
    }
    // The root folder is its own parent, so without this stop the loop would never end.
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

std::filesystem::path runningProgram() {
  std::error_code failed;
  return std::filesystem::read_symlink("/proc/self/exe", failed);
}

}  // namespace sfml
