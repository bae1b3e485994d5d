// The sound catalogue against the sounds the game plays by name: each must be generated, streamed or
// loaded as its kind needs, and last as long as its use allows (the rewind and radio noises hold up
// the game for their length; the announcer times follow-up lines on its lines' lengths).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/sprite_catalog.h"

namespace {

enum class Kind { Music, Effect, Voice };

struct Expected {
  std::string name;
  Kind kind;
};

struct Bounds {
  double minSeconds, maxSeconds;
};

Bounds boundsOf(Kind kind) {
  switch (kind) {
    case Kind::Music: return {60.0, 90.0};  // loops long enough not to tire, short enough to stay small
    case Kind::Effect: return {0.02, 2.5};
    case Kind::Voice: return {0.3, 4.0};
  }
  return {0.0, 0.0};
}

std::vector<Expected> everyNamedSound() {
  std::vector<Expected> all = {
      {"Menus", Kind::Music},
      {"results", Kind::Music},
      {"sound_btnClick1", Kind::Effect},
      {"sound_rankUp", Kind::Effect},
      {"sound_loveStamp", Kind::Effect},
      {"sound_switchDom", Kind::Effect},
      {"sound_rewind", Kind::Effect},
      {"sound_dominoPlayed", Kind::Effect},
      {"sound_dominoPlayedBlanket", Kind::Effect},
  };
  for (int i = 1; i <= 6; ++i) all.push_back({"GameRoom" + std::to_string(i), Kind::Music});
  for (int i = 1; i <= 3; ++i) all.push_back({"sound_radioChange" + std::to_string(i), Kind::Effect});
  for (const char* line : {"vo_welcome1", "vo_noProblem", "vo_yeahMan", "vo_double6pose1", "vo_double6pose2",
                           "vo_pass1", "vo_posePass", "vo_exitGame", "vo_exit", "vo_playerTurn", "vo_playerPose",
                           "vo_gameWin", "vo_gameWin2", "vo_partnerWin", "vo_goodGame", "vo_keyGame",
                           "vo_tavrinGiven", "vo_whoWantsTavrin"}) {
    all.push_back({line, Kind::Voice});
  }
  for (int i = 1; i <= 3; ++i) all.push_back({"vo_blockedGame" + std::to_string(i), Kind::Voice});
  for (int i = 1; i <= 12; ++i) all.push_back({"vo_gameLost" + std::to_string(i), Kind::Voice});
  for (int i = 1; i <= 5; ++i) {
    all.push_back({"vo_setLost" + std::to_string(i), Kind::Voice});
    all.push_back({"vo_setLost_Part" + std::to_string(i), Kind::Voice});
  }
  return all;
}

TEST(SoundCatalog, EveryNamedSoundIsGeneratedAsItsKind) {
  for (const Expected& e : everyNamedSound()) {
    SCOPED_TRACE(e.name);
    const common::SoundInfo* info = common::findSound(e.name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->music, e.kind == Kind::Music);
    const Bounds b = boundsOf(e.kind);
    EXPECT_GE(info->seconds, b.minSeconds);
    EXPECT_LE(info->seconds, b.maxSeconds);
  }
}

TEST(SoundCatalog, UnknownNamesAreNotFound) {
  EXPECT_EQ(common::findSound(""), nullptr);
  EXPECT_EQ(common::findSound("GameRoom0"), nullptr);
  EXPECT_EQ(common::findSound("GameRoom7"), nullptr);
  EXPECT_EQ(common::findSound("menus"), nullptr);  // names are matched exactly
}

TEST(SoundCatalog, EveryCataloguedFileIsInTheDataFolder) {
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  if (data == nullptr) GTEST_SKIP() << "DOMINOES_DATA_DIR is not set";
  for (const Expected& e : everyNamedSound()) {
    SCOPED_TRACE(e.name);
    const common::SoundInfo* info = common::findSound(e.name);
    ASSERT_NE(info, nullptr);
    const std::filesystem::path file = std::filesystem::path(data) / "sounds" / std::string(info->file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }
}

}  // namespace
