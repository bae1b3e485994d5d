// The game itself, started from the build folder with nothing telling it where its pictures are: while
// another copy holds its data folder it finds the build's data, says on the error output that the game
// is running already and stops before it opens a window, touching nothing there; holding the folder
// itself, it first clears what a copy that stopped in the middle of a save left behind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/folder_lock.h"
#include "support/temp_folder.h"

namespace {

struct ProgramRun {
  int status = -1;
  std::string said;
};

// The game with its data folder under `home` and no display, so that it stops before its window.
ProgramRun runTheGame(const std::filesystem::path& home) {
  const std::string command =
      "env -u DOMINOES_DATA_DIR XDG_DATA_HOME='" + home.string() + "' DISPLAY= '" + DOMINOES_GAME_PROGRAM + "' 2>&1";
  ProgramRun run;
  FILE* program = popen(command.c_str(), "r");
  if (!program) return run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, program)) run.said += buffer;
  run.status = pclose(program);
  return run;
}

// A scratch file left by a writer that is gone, one by a writer still running, and the save file.
struct DataFolder {
  explicit DataFolder(const std::filesystem::path& root) : files(root) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    left = "kybn894fni2m-" + std::to_string(child) + "-1.ini";
    running = "kybn894fni2m-" + std::to_string(::getpid()) + "-1.ini";
    for (const std::string& name : {left, running, std::string("savedata.ini")}) EXPECT_TRUE(files.write(name, "bytes"));
  }
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(files.root())) out.insert(entry.path().filename().string());
    return out;
  }
  engine::Files files;
  std::string left, running;
};

TEST(GameProgram, ASecondCopyOnOneDataFolderSaysSoAndStops) {
  testing_support::TempFolder home;
  const engine::FolderLock first(home.path() / "dominoes");  // the first copy, as far as the folder can tell
  ASSERT_TRUE(first.held());
  const DataFolder data(home.path() / "dominoes");

  const ProgramRun run = runTheGame(home.path());
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_NE(run.said.find("the game is already running for this player"), std::string::npos) << run.said;
  EXPECT_NE(run.said.find(home.path().string()), std::string::npos) << run.said;
  // The folder is the first copy's: even a scratch file whose writer is gone is left to it.
  EXPECT_EQ(data.names(), (std::set<std::string>{data.left, data.running, "savedata.ini", "dominoes.lock"}));
}

TEST(GameProgram, ClearsTheScratchFilesOfCopiesThatStoppedMidSave) {
  testing_support::TempFolder home;
  const DataFolder data(home.path() / "dominoes");

  const ProgramRun run = runTheGame(home.path());
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(run.said.find("already running"), std::string::npos) << run.said;
  EXPECT_EQ(data.names(), (std::set<std::string>{data.running, "savedata.ini", "dominoes.lock"}));
}

}  // namespace
