/*
 * Puts a shell script named xdg-open first on the PATH and checks what sfml::BrowserLauncher hands
 * to it. The script writes its argument count and then each argument to a record file, which
 * recorded() waits for and reads back. SetUp changes the PATH of the whole process, so TearDown
 * puts the old one back.
 */
#include "backend/sfml/browser_launcher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open, first on the PATH, that writes down the arguments it was given.
struct BrowserLauncherTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("dominoes-launcher-" + std::to_string(::getpid()));
  fs::path record = folder / "arguments";
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void SetUp() override {
    fs::create_directories(folder);
    const fs::path fake = folder / "xdg-open";
    // The script writes a .part file and renames it, so recorded() cannot read a half-written
    // record.
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '"
                        << record.string() << ".part' '" << record.string() << "'\n";
    fs::permissions(fake, fs::perms::owner_all);
    // The old PATH stays behind the folder because the script itself needs mv.
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(folder);
  }
  std::string recorded() {
    // Waits at most 300 x 10 ms, about three seconds; with no record by then the result is an
    // empty string.
    for (int wait = 0; wait < 300 && !fs::exists(record); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(BrowserLauncherTest, TheAddressReachesTheLauncherAsOneArgumentUntouchedByAnyShell) {
  const std::string url = "https://127.0.0.1:8443/share?text=a b;echo $HOME `id` \"q\" 'x'&y=|z";
  sfml::BrowserLauncher launcher;
  ASSERT_TRUE(launcher.open(url));
  EXPECT_EQ(recorded(), "1\n" + url + "\n");
}

TEST_F(BrowserLauncherTest, ARefusedAddressStartsNothing) {
  sfml::BrowserLauncher launcher;
  EXPECT_FALSE(launcher.open("--help"));
  EXPECT_FALSE(launcher.open("file:///etc/passwd"));
  // Gives a launcher started by mistake time to leave its record before the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(BrowserLauncherTest, AMissingLauncherIsReportedNotFatal) {
  // Replacing the whole PATH hides the fake script as well as a real xdg-open.
  setenv("PATH", "/nonexistent", 1);
  sfml::BrowserLauncher launcher;
  EXPECT_FALSE(launcher.open("https://example.org/"));
}

}  // namespace
