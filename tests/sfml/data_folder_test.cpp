#include "backend/sfml/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct DataFolderTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("dominoes-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
  fs::path dataAt(const fs::path& folder) {
    fs::create_directories(folder / "sprites");
    return folder;
  }
  // A build folder as CMake leaves it, with the data the build made.
  fs::path buildAt(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "CMakeCache.txt") << "# cache\n";
    return dataAt(folder / "data");
  }
};

TEST_F(DataFolderTest, TheEnvironmentNamesTheBuildTreesFolder) {
  const fs::path build = dataAt(root / "build" / "data");
  EXPECT_EQ(sfml::findDataFolder(build.c_str(), root / "bin" / "dominoes"), build);
}

TEST_F(DataFolderTest, AnInstalledGameKeepsItsDataInShareBesideBin) {
  const fs::path installed = dataAt(root / "share" / "dominoes" / "data");
  EXPECT_EQ(sfml::findDataFolder(nullptr, root / "bin" / "dominoes"), installed);
  EXPECT_EQ(sfml::findDataFolder("", root / "bin" / "dominoes"), installed);
}

TEST_F(DataFolderTest, AFolderWithoutPicturesIsNoDataFolder) {
  fs::create_directories(root / "empty");
  dataAt(root / "share" / "dominoes" / "data");
  // A wrong environment value is reported, not silently replaced by another copy of the game.
  EXPECT_EQ(sfml::findDataFolder((root / "empty").c_str(), root / "bin" / "dominoes"), std::nullopt);
  EXPECT_EQ(sfml::findDataFolder((root / "missing").c_str(), root / "bin" / "dominoes"), std::nullopt);
  EXPECT_EQ(sfml::findDataFolder(nullptr, root / "elsewhere" / "bin" / "dominoes"), std::nullopt);
}

TEST_F(DataFolderTest, TheProgramsOfABuildFindTheBuildsOwnData) {
  const fs::path data = buildAt(root / "checkout" / "build");
  for (const fs::path& program : {root / "checkout" / "build" / "src" / "app" / "dominoes",
                                 root / "checkout" / "build" / "tools" / "dominoes-screenshot",
                                 root / "checkout" / "build" / "tools" / "dominoes-journey"}) {
    EXPECT_EQ(sfml::findDataFolder(nullptr, program), data) << program;
  }
  // The environment still names another folder over the build's.
  const fs::path other = dataAt(root / "other" / "data");
  EXPECT_EQ(sfml::findDataFolder(other.c_str(), root / "checkout" / "build" / "tools" / "dominoes-sim"), other);
}

TEST_F(DataFolderTest, OnlyTheNearestBuildFolderCounts) {
  buildAt(root / "outer");
  fs::create_directories(root / "outer" / "inner" / "src" / "app");
  std::ofstream(root / "outer" / "inner" / "CMakeCache.txt") << "# a build not yet built\n";
  // A build without its data is reported, not served with another build's pictures.
  EXPECT_EQ(sfml::findDataFolder(nullptr, root / "outer" / "inner" / "src" / "app" / "dominoes"), std::nullopt);
  // A data folder up the tree outside any build is no build's data.
  dataAt(root / "loose" / "data");
  EXPECT_EQ(sfml::findDataFolder(nullptr, root / "loose" / "tools" / "dominoes-screenshot"), std::nullopt);
}

// This test program lives in the build folder too, so it finds the very folder the build made.
TEST_F(DataFolderTest, ThisBuildsProgramsFindItsDataWithoutBeingTold) {
  const char* built = std::getenv("DOMINOES_DATA_DIR");
  if (built == nullptr) GTEST_SKIP() << "DOMINOES_DATA_DIR is not set";
  const auto found = sfml::findDataFolder(nullptr, sfml::runningProgram());
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(fs::equivalent(*found, built));
}

}  // namespace
