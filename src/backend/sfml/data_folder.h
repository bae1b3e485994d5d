#pragma once
// Where the game's pictures, sounds and fonts are. A build tree names its folder in the environment
// (DOMINOES_DATA_DIR); an installed game keeps them in ../share/dominoes/data beside its bin folder.

#include <filesystem>
#include <optional>
#include <string>

namespace sfml {

// The folder chosen from the environment's value (may be null) and the running program's path;
// nothing when neither holds a sprites folder.
std::optional<std::filesystem::path> findDataFolder(const char* environmentValue, const std::filesystem::path& program);

// The path of the running program, from the system.
std::filesystem::path runningProgram();

}  // namespace sfml
