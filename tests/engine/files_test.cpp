/*
 * Runs engine::Files, engine::FolderLock and engine::defaultDataFolder against the real file
 * system and environment. Replacing a file goes through a scratch file that is then renamed over
 * the target, and most cases check what a reader finds when that is refused, repeated, raced or
 * killed. The cases with several processes fork a child, which has to leave through _exit or a
 * signal so that it never runs the rest of the test program.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/folder_lock.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

// Every test gets a temporary folder of its own. The folder member must stay declared before
// files, whose path is built from it. The data folder inside it does not exist until something
// creates it.
class FilesTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::Files files{folder.path() / "data"};

  // Lists folders and links as well as files. The root must exist by now, or the iterator throws.
  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files.root()))
      names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(FilesTest, WritesReadsRenamesAndRemovesWholeFiles) {
  EXPECT_FALSE(files.exists("a.txt"));
  EXPECT_FALSE(files.read("a.txt").has_value());
  // The explicit length carries the text past its zero byte. With that byte, the line ending and
  // 0xff, a read or write that treats the contents as text would show.
  const std::string bytes("one\0two\r\n\xff", 10);
  ASSERT_TRUE(files.write("a.txt", bytes));  // creates the folder on the way
  EXPECT_EQ(files.read("a.txt"), bytes);

  EXPECT_EQ(files.size("a.txt"), 10u);
  EXPECT_FALSE(files.size("missing").has_value());

  // The target exists already, so this rename has to overwrite it.
  ASSERT_TRUE(files.write("b.txt", "old"));
  ASSERT_TRUE(files.rename("a.txt", "b.txt"));
  EXPECT_FALSE(files.exists("a.txt"));
  EXPECT_EQ(files.read("b.txt"), bytes);

  EXPECT_TRUE(files.remove("b.txt"));
  EXPECT_FALSE(files.exists("b.txt"));
  EXPECT_TRUE(files.remove("b.txt"));  // already gone is gone
  EXPECT_FALSE(files.rename("missing", "b.txt"));
}

TEST_F(FilesTest, ReplaceLeavesOnlyTheNewFile) {
  ASSERT_TRUE(files.write("save.ini", "old contents"));
  ASSERT_TRUE(files.replace("save.ini", "new", "scratch.ini"));
  EXPECT_EQ(files.read("save.ini"), "new");
  EXPECT_EQ(filesInFolder(), std::set<std::string>{"save.ini"});

  // Replacing works without an earlier file too, and empty contents leave an empty file, which
  // reads as "" and not as missing.
  ASSERT_TRUE(files.replace("fresh.ini", "", "scratch.ini"));
  EXPECT_EQ(files.read("fresh.ini"), "");
  EXPECT_EQ(filesInFolder(), (std::set<std::string>{"save.ini", "fresh.ini"}));
}

TEST_F(FilesTest, FailedRenameKeepsTheOldFileWhole) {
  ASSERT_TRUE(files.write("save.ini", "old contents"));
  // Files does its renaming through this member, so a refusal can be staged here. The scratch file
  // is already filled by then and has to be cleared away, as the folder listing below shows.
  files.renameFile = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
  EXPECT_FALSE(files.replace("save.ini", "new contents", "scratch.ini"));
  EXPECT_EQ(files.read("save.ini"), "old contents");
  EXPECT_EQ(filesInFolder(), std::set<std::string>{"save.ini"});
}

TEST_F(FilesTest, EveryReplaceFillsAScratchFileOfItsOwn) {
  std::vector<std::filesystem::path> scratches;
  // Notes each scratch path, then really renames, so the replace still completes.
  files.renameFile = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    scratches.push_back(from);
    std::filesystem::rename(from, to);
    return true;
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(files.replace("save.ini", std::to_string(i), "kybn894fni2m.ini"));
  ASSERT_EQ(scratches.size(), 3u);
  EXPECT_EQ(std::set(scratches.begin(), scratches.end()).size(), 3u);
  // The process id and a count go between stem and extension: process 4321 might use
  // kybn894fni2m-4321-7.ini. The rfind from position 0 below is a test for this prefix.
  const std::string own = "kybn894fni2m-" + std::to_string(::getpid()) + "-";
  for (const auto& scratch : scratches) {
    EXPECT_EQ(scratch.filename().string().rfind(own, 0), 0u) << scratch;
    EXPECT_EQ(scratch.extension(), ".ini") << scratch;
  }

  // A scratch file left under the name the next write would take (a copy that stopped before its
  // rename, under this same process id) is neither filled nor removed.
  const std::string last = scratches.back().filename().string();
  // stoi stops at the dot, so "7.ini" gives 7 and the stale file takes the number 8.
  const int count = std::stoi(last.substr(own.size()));
  const std::string stale = own + std::to_string(count + 1) + ".ini";
  ASSERT_TRUE(files.write(stale, "left behind"));
  ASSERT_TRUE(files.replace("save.ini", "next", "kybn894fni2m.ini"));
  EXPECT_EQ(files.read("save.ini"), "next");
  EXPECT_EQ(files.read(stale), "left behind");
}

// The id of a process that has ended and been waited for, so no process has it now.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is waited for, an ended child still occupies its process id.
  waitpid(child, &status, 0);
  return child;
}

TEST_F(FilesTest, RemovesTheScratchFilesOfWritersThatAreGoneAndNothingElse) {
  const std::string gone = std::to_string(endedProcess()), running = std::to_string(::getpid());
  const std::set<std::string> left = {"kybn894fni2m-" + gone + "-1.ini", "kybn894fni2m-" + gone + "-12.ini"};
  // Each name misses the pattern of stem, ended process id, count and extension in one way, such
  // as a missing count, a count that is no plain number, or another extension.
  const std::set<std::string> kept = {
      "kybn894fni2m-" + running + "-1.ini",  // its writer may still be at work
      "kybn894fni2m.ini",
      "savedata.ini",
      "kybn894fni2m-" + gone + ".ini",
      "kybn894fni2m-" + gone + "-1.txt",
      "kybn894fni2m-" + gone + "-x1.ini",
      "kybn894fni2m-" + gone + "-1-2.ini",
      "kybn894fni2m--1.ini",
      "kybn894fni2m-0-1.ini",
      "other-" + gone + "-1.ini",
  };
  for (const auto* names : {&left, &kept})
    for (const std::string& name : *names) ASSERT_TRUE(files.write(name, "bytes"));
  // A folder and a link of the pattern, whose target lies elsewhere, stay too.
  const std::string folderName = "kybn894fni2m-" + gone + "-2.ini", linkName = "kybn894fni2m-" + gone + "-3.ini";
  std::filesystem::create_directory(files.path(folderName));
  const std::filesystem::path outside = folder.path() / "outside.ini";
  ASSERT_TRUE(engine::Files(folder.path()).write("outside.ini", "not ours"));
  std::filesystem::create_symlink(outside, files.path(linkName));

  // The result is the number of files removed, here the two in left; a folder that does not exist
  // gives 0.
  EXPECT_EQ(files.removeLeftScratchFiles("kybn894fni2m.ini"), 2);
  std::set<std::string> expected = kept;
  expected.insert({folderName, linkName});
  EXPECT_EQ(filesInFolder(), expected);
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_EQ(engine::Files(folder.path() / "missing").removeLeftScratchFiles("kybn894fni2m.ini"), 0);
}

// Two writers at once, as two copies of a program on one folder would be: no write fails and the file
// is always one of them, whole.
TEST_F(FilesTest, TwoProcessesReplacingOneFileBothSucceed) {
  const std::string mine(5000, 'p'), theirs(3000, 'c');
  ASSERT_TRUE(files.write("save.ini", mine));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A failed expectation in the child would not reach the parent's test run, so failures travel
    // in the exit status. At most 150 can occur, which fits its eight bits.
    int failed = 0;
    for (int i = 0; i < 150; ++i) failed += files.replace("save.ini", theirs, "scratch.ini") ? 0 : 1;
    _exit(failed);
  }
  int failed = 0;
  for (int i = 0; i < 150; ++i) {
    failed += files.replace("save.ini", mine, "scratch.ini") ? 0 : 1;
    const auto contents = files.read("save.ini");
    // A missing file fails here too, since an empty optional equals neither text.
    ASSERT_TRUE(contents == mine || contents == theirs);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(failed, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "writes of the other process failed";
  EXPECT_EQ(filesInFolder(), std::set<std::string>{"save.ini"});
}

TEST_F(FilesTest, OneLockHolderPerFolder) {
  const std::filesystem::path data = folder.path() / "new" / "data";
  {
    const engine::FolderLock first(data);  // makes the folder on the way
    ASSERT_TRUE(first.held());
    EXPECT_TRUE(std::filesystem::exists(data / engine::FolderLock::kFileName));
    // The lock shuts out a second holder even within one process, and a refusal is told apart from
    // other failures by takenByAnother.
    const engine::FolderLock second(data);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.takenByAnother());
    const engine::FolderLock elsewhere(folder.path() / "other");
    EXPECT_TRUE(elsewhere.held());
  }
  const engine::FolderLock again(data);  // let go with its holder
  EXPECT_TRUE(again.held());
}

TEST_F(FilesTest, ALockHeldByAnotherProcessIsTakenWhenThatProcessEnds) {
  const std::filesystem::path data = folder.path() / "data";
  // The child reports on ready once it has tried the lock, then waits on finish. Without this
  // order the parent could try the folder before the child holds it.
  int ready[2], finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const engine::FolderLock lock(data);
    const char held = lock.held() ? 'y' : 'n';
    (void)!write(ready[1], &held, 1);
    char go = 0;
    (void)!read(finish[0], &go, 1);
    _exit(0);  // never unlocks by hand: the system lets go
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  {
    const engine::FolderLock mine(data);
    EXPECT_FALSE(mine.held());
    EXPECT_TRUE(mine.takenByAnother());
  }
  (void)!write(finish[1], "x", 1);
  // The lock is sure to be free only once the child has ended, so the wait has to come before the
  // next attempt.
  waitpid(child, nullptr, 0);
  const engine::FolderLock mine(data);
  EXPECT_TRUE(mine.held());
  for (const int fd : {ready[0], ready[1], finish[0], finish[1]}) close(fd);
}

TEST_F(FilesTest, ReplaceKilledAtAnyMomentLeavesOldOrNewWhole) {
  const std::string small(300, 'a');
  const std::string large(20000, 'b');
  ASSERT_TRUE(files.write("save.ini", small));
  for (int attempt = 0; attempt < 40; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end of its own; only the kill below stops the child. It alternates between
      // two sizes, so a mixed or cut file matches neither.
      for (int i = 0;; ++i) files.replace("save.ini", i % 2 ? small : large, "scratch.ini");
    }
    // The delay varies from 200 to under 3200 microseconds so that kills land at different points:
    // attempt 21 waits 3077, and attempt 22 wraps round to 214.
    usleep(static_cast<useconds_t>(200 + attempt * 137 % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const auto contents = files.read("save.ini");
    ASSERT_TRUE(contents.has_value());
    EXPECT_TRUE(*contents == small || *contents == large) << "torn file of " << contents->size() << " bytes";
  }
}

using testing_support::ScopedEnv;

TEST(DataFolder, FollowsTheDesktopConvention) {
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(engine::defaultDataFolder(), std::filesystem::path("/tmp/xdg-data/dominoes"));
  }
  // An empty variable counts the same as one that is not set. The cast gives both list entries one
  // type, which the loop needs to deduce it.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv xdg("XDG_DATA_HOME", unset);
    EXPECT_EQ(engine::defaultDataFolder(), std::filesystem::path("/home/player/.local/share/dominoes"));
  }
}

}  // namespace
