// The sprite catalogue against what the game relies on: the tiles' geometry (the line of play centres
// tiles on their position and takes a tile's length to be twice its width), buttons with a pressed frame,
// room-sized pictures, and a picture file for every catalogued frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/sprite_catalog.h"

namespace {

const common::SpriteInfo& sprite(const std::string& name) {
  const common::SpriteInfo* info = common::findSprite(name);
  if (info == nullptr) throw std::runtime_error("no sprite " + name);
  return *info;
}

std::vector<std::string> everyTileSprite() {
  std::vector<std::string> names;
  for (const char* family : {"spr_d", "spr_c", "spr_BW", "sGreen", "sBlue", "spr_BC"}) {
    for (int n = 0; n <= 27; ++n) names.push_back(family + std::to_string(n));
  }
  return names;
}

TEST(SpriteCatalog, TilesAreCentredUprightTwiceAsLongAsWideWithBackAndFace) {
  std::vector<std::string> names = everyTileSprite();
  names.push_back("spr_mask");  // the empty hand slot takes part in swaps like a tile
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const common::SpriteInfo& s = sprite(name);
    EXPECT_EQ(s.frames, 2);
    EXPECT_EQ(s.width, 50);
    EXPECT_EQ(s.height, 100);
    EXPECT_EQ(s.xorigin, 25);
    EXPECT_EQ(s.yorigin, 50);
    EXPECT_EQ(s.bboxLeft, 0);
    EXPECT_EQ(s.bboxTop, 0);
    EXPECT_EQ(s.bboxRight, 49);
    EXPECT_EQ(s.bboxBottom, 99);
  }
}

TEST(SpriteCatalog, EndTargetIsAnAnimatedSquareAroundItsCentre) {
  const common::SpriteInfo& s = sprite("spr_addTarget");
  EXPECT_GT(s.frames, 1);
  EXPECT_EQ(s.width, s.height);
  EXPECT_EQ(s.xorigin, s.width / 2);
  EXPECT_EQ(s.yorigin, s.height / 2);
}

TEST(SpriteCatalog, ButtonsHaveAStandingAndAPressedFrame) {
  for (const char* name :
       {"SprPlay", "SprRules", "SprCredits", "SprExit", "spr_backBtn", "spr_optionsBtn", "spr_extrasBtn",
        "spr_startBtn", "spr_quitBtn", "spr_websiteBtn", "spr_policyBtn", "spr_likeBtn", "spr_followBtn",
        "spr_createAcc", "SprCreate", "spr_invFriendBtn", "spr_passBtn", "spr_contBtn", "spr_exitBtn", "spr_yesBtn",
        "spr_noBtn", "spr_okBtn", "spr_singlePlay", "spr_onlinePlay", "SprQuickGame", "SprTavrin", "SprStraight6",
        "Spr250", "Spr500", "spr_controlsBtn", "spr_arrowLeft", "spr_arrowRight",
        // Two-state pictures: the music switch (on, off), option switches (unlit, lit) and tabs (plain,
        // selected).
        "SprMusic", "spr_switchOn", "spr_switchOff", "spr_switchEasy", "spr_switchHard", "spr_tabQuickGame",
        "spr_tabTavrin", "spr_tabStraight6", "spr_tab250", "spr_tab500", "spr_pageTab1", "spr_pageTab6",
        "spr_toggle", "spr_inputField", "sprite83", "sprite84", "s1", "s12", "s14", "spr_hostBtn", "spr_cancelBtn",
        "spr_tabGame", "spr_tabFace", "spr_closeBtn"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sprite(name).frames, 2);
  }
}

TEST(SpriteCatalog, EveryNationHasOneFlagOfOneSize) {
  const char* flags[] = {
      "spr_Antigua_and_Barbuda", "spr_Aruba", "spr_australia", "spr_bahamas", "spr_barbados", "spr_belize",
      "spr_bermuda", "spr_brazil", "spr_British_Virgin_Islands", "spr_canada", "spr_Cayman_Islands", "spr_china",
      "spr_cuba", "spr_curacao", "spr_dominca", "spr_dominicanRepublic", "spr_egypt", "spr_ethiopia", "spr_france",
      "spr_germany", "spr_greece", "spr_grenada", "spr_guadeloupe", "spr_guyana", "spr_india", "spr_israel",
      "spr_italy", "spr_jamaica", "spr_japan", "spr_kenya", "spr_lebanon", "spr_martinique", "spr_mexico",
      "spr_netherlands", "spr_nigeria", "spr_pakistan", "spr_philippines", "spr_portugal", "spr_puertoRico",
      "spr_russia", "spr_stKitts_and_Nevis", "spr_stLucia", "spr_SaintMartin", "spr_stVincent", "spr_sintMaarten",
      "spr_southAfrica", "spr_spain", "spr_sriLanka", "spr_sweden", "spr_trinidad", "spr_Turks_and_Caicos",
      "spr_england", "spr_usa", "spr_venezuela", "spr_zimbabwe"};
  ASSERT_EQ(std::size(flags), 55u);
  const common::SpriteInfo& first = sprite(flags[0]);
  for (const char* name : flags) {
    SCOPED_TRACE(name);
    const common::SpriteInfo& s = sprite(name);
    EXPECT_EQ(s.frames, 1);
    // The screens place flags by their corner and lay text out from a flag's size, whichever nation it is.
    EXPECT_EQ(s.width, first.width);
    EXPECT_EQ(s.height, first.height);
    EXPECT_EQ(s.xorigin, 0);
    EXPECT_EQ(s.yorigin, 0);
  }
}

TEST(SpriteCatalog, BackgroundsCoverTheRoom) {
  for (const char* name : {"bg_location1", "bg_location2", "bg_location3", "bg_location4", "bg_location5",
                           "bg_magnifier", "bg_menu", "spr_companySplash", "spr_mainPic"}) {
    SCOPED_TRACE(name);
    const common::SpriteInfo& s = sprite(name);
    EXPECT_EQ(s.width, 1024);
    EXPECT_EQ(s.height, 640);
    EXPECT_EQ(s.xorigin, 0);
    EXPECT_EQ(s.yorigin, 0);
  }
}

// Width and height from a PNG file's header, or zeros when it is no PNG.
std::array<std::uint32_t, 2> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
  const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature.begin(), signature.end(), head.begin())) return {0, 0};
  auto big = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           std::uint32_t(head[at + 3]);
  };
  return {big(16), big(20)};
}

TEST(SpriteCatalog, EveryFrameHasAPictureInProportionToItsSize) {
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  if (data == nullptr) GTEST_SKIP() << "DOMINOES_DATA_DIR is not set";
  std::vector<std::string> names = everyTileSprite();
  names.insert(names.end(), {"spr_mask", "spr_addTarget", "bg_location1", "spr_dialogPanel", "SprPlay"});
  for (const std::string& name : names) {
    const common::SpriteInfo& s = sprite(name);
    for (int frame = 0; frame < s.frames; ++frame) {
      SCOPED_TRACE(name + " frame " + std::to_string(frame));
      const auto [w, h] = pngSize(std::filesystem::path(data) / "sprites" / (name + "_" + std::to_string(frame) + ".png"));
      ASSERT_GE(w, std::uint32_t(s.width));
      // Pictures may be rasterised larger for sharpness, but always by one whole factor.
      EXPECT_EQ(w % s.width, 0u);
      EXPECT_EQ(w / s.width * s.height, h);
    }
  }
}

}  // namespace
