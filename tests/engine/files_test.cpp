#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::Files files{folder.path() / "data"};
};

TEST_F(FilesTest, WritesReadsRenamesAndRemovesWholeFiles) {
  EXPECT_FALSE(files.exists("a.txt"));
  EXPECT_FALSE(files.read("a.txt").has_value());
  const std::string bytes("one\0two\r\n\xff", 10);
  ASSERT_TRUE(files.write("a.txt", bytes));  // creates the folder on the way
  EXPECT_EQ(files.read("a.txt"), bytes);

  EXPECT_EQ(files.size("a.txt"), 10u);
  EXPECT_FALSE(files.size("missing").has_value());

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
  EXPECT_FALSE(files.exists("scratch.ini"));

  ASSERT_TRUE(files.replace("fresh.ini", "", "scratch.ini"));
  EXPECT_EQ(files.read("fresh.ini"), "");
}

TEST_F(FilesTest, FailedRenameKeepsTheOldFileWhole) {
  ASSERT_TRUE(files.write("save.ini", "old contents"));
  files.renameFile = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
  EXPECT_FALSE(files.replace("save.ini", "new contents", "scratch.ini"));
  EXPECT_EQ(files.read("save.ini"), "old contents");
  EXPECT_FALSE(files.exists("scratch.ini"));
}

TEST_F(FilesTest, ReplaceKilledAtAnyMomentLeavesOldOrNewWhole) {
  const std::string small(300, 'a');
  const std::string large(20000, 'b');
  ASSERT_TRUE(files.write("save.ini", small));
  for (int attempt = 0; attempt < 40; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) files.replace("save.ini", i % 2 ? small : large, "scratch.ini");
    }
    usleep(static_cast<useconds_t>(200 + attempt * 137 % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const auto contents = files.read("save.ini");
    ASSERT_TRUE(contents.has_value());
    EXPECT_TRUE(*contents == small || *contents == large) << "torn file of " << contents->size() << " bytes";
  }
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

TEST(DataFolder, FollowsTheDesktopConvention) {
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(engine::defaultDataFolder(), std::filesystem::path("/tmp/xdg-data/dominoes"));
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv xdg("XDG_DATA_HOME", unset);
    EXPECT_EQ(engine::defaultDataFolder(), std::filesystem::path("/home/player/.local/share/dominoes"));
  }
}

}  // namespace
