#pragma once
// Where the game's pictures, sounds and fonts are. An installed game keeps them in
// ../share/dominoes/data beside its bin folder; a program of a build tree (the game in src/app, the
// tools in tools) finds the build's own data folder, which sits in the build folder, the nearest
// folder above the program that holds a CMakeCache.txt. DOMINOES_DATA_DIR, when set, names the
// folder instead.

#include <filesystem>
#include <optional>
#include <string>

namespace sfml {

// The folder chosen from the environment's value (may be null) and the running program's path;
// nothing when the chosen folder holds no sprites folder.
std::optional<std::filesystem::path> findDataFolder(const char* environmentValue, const std::filesystem::path& program);

// The path of the running program, from the system.
std::filesystem::path runningProgram();

}  // namespace sfml
