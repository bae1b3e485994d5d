// The game itself, started from the build folder with nothing telling it where its pictures are, while
// another copy holds its data folder: it finds the build's data, says on the error output that the
// game is running already and stops before it opens a window.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/folder_lock.h"
#include "support/temp_folder.h"

namespace {

TEST(GameProgram, ASecondCopyOnOneDataFolderSaysSoAndStops) {
  testing_support::TempFolder home;
  const engine::FolderLock running(home.path() / "dominoes");  // the first copy, as far as the folder can tell
  ASSERT_TRUE(running.held());

  const std::string command =
      "env -u DOMINOES_DATA_DIR XDG_DATA_HOME='" + home.path().string() + "' DISPLAY= '" + DOMINOES_GAME_PROGRAM + "' 2>&1";
  FILE* program = popen(command.c_str(), "r");
  ASSERT_NE(program, nullptr);
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, program)) said += buffer;
  const int status = pclose(program);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(said.find("the game is already running for this player"), std::string::npos) << said;
  EXPECT_NE(said.find(home.path().string()), std::string::npos) << said;
}

}  // namespace
