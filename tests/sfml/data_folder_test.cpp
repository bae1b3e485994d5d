#include "backend/sfml/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
