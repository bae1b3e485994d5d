#include "engine/ini.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Ini, MissingSectionsAndKeysReadAsTheFallback) {
  const engine::IniFile ini = engine::IniFile::parse("[User]\nname=\"a@b.c\"\n");
  EXPECT_EQ(ini.readString("User", "name", ""), "a@b.c");
  EXPECT_EQ(ini.readString("User", "other", "dflt"), "dflt");
  EXPECT_EQ(ini.readReal("User", "maxRank", 1), 1);
  EXPECT_EQ(ini.readReal("save1", "rank", 1), 1);
  EXPECT_FALSE(ini.sectionExists("save1"));
  EXPECT_FALSE(ini.keyExists("User", "maxRank"));
}

TEST(Ini, RoundTripsWhatItWrites) {
  engine::IniFile ini;
  const std::vector<std::string> awkward = {"",
                                            "plain",
                                            "with space ",
                                            " lead",
                                            "a=b",
                                            "[save2]",
                                            "line\nbreak\r",
                                            "quote\"inside",
                                            "back\\slash",
                                            "trailing\\",
                                            "\"",
                                            "; not a comment",
                                            "# nor this",
                                            std::string("nul\0byte", 8),
                                            "\xc3\xa9t\xc3\xa9"};
  for (std::size_t i = 0; i < awkward.size(); ++i)
    ASSERT_TRUE(ini.writeString("s", "k" + std::to_string(i), awkward[i]));
  const std::vector<double> reals = {0, 1, -7, 12, 1234567890123, 0.5, -2.25, 1e-300, 1.0 / 3};
  for (std::size_t i = 0; i < reals.size(); ++i) ASSERT_TRUE(ini.writeReal("r", "v" + std::to_string(i), reals[i]));

  const engine::IniFile back = engine::IniFile::parse(ini.text());
  EXPECT_EQ(back.sections(), (std::vector<std::string>{"s", "r"}));
  for (std::size_t i = 0; i < awkward.size(); ++i)
    EXPECT_EQ(back.readString("s", "k" + std::to_string(i), "missing"), awkward[i]) << i;
  for (std::size_t i = 0; i < reals.size(); ++i)
    EXPECT_EQ(back.readReal("r", "v" + std::to_string(i), -99), reals[i]) << i;
  EXPECT_EQ(back.text(), ini.text());
  EXPECT_EQ(back.skippedLines(), 0);
}

TEST(Ini, WholeNumbersAreWrittenWithoutAFraction) {
  engine::IniFile ini;
  ini.writeReal("save1", "rank", 12);
  ini.writeReal("save1", "score", -3);
  EXPECT_EQ(ini.text(), "[save1]\nrank=12\nscore=-3\n");
}

TEST(Ini, RewritesInPlaceAndDeletesSections) {
  engine::IniFile ini;
  ini.writeString("save1", "name", "Ann");
  ini.writeString("save2", "name", "Bob");
  ini.writeReal("save1", "rank", 2);
  ini.writeString("save1", "name", "Cy");
  ini.deleteSection("save2");
  ini.deleteSection("never");
  EXPECT_EQ(ini.text(), "[save1]\nname=\"Cy\"\nrank=2\n");
}

TEST(Ini, RefusesNamesTheFormatCannotHold) {
  engine::IniFile ini;
  for (const char* bad : {"", " x", "x ", "a]b", "[a", "a=b", "a\nb", ";c", "#c", "q\"q"}) {
    EXPECT_FALSE(ini.writeString(bad, "key", "v")) << bad;
    EXPECT_FALSE(ini.writeReal("sec", bad, 1)) << bad;
  }
  EXPECT_FALSE(ini.writeReal("sec", "key", std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(ini.writeReal("sec", "key", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(ini.text(), "");
}

TEST(Ini, SkipsMalformedLines) {
  const engine::IniFile ini = engine::IniFile::parse(
      "orphan=1\n"
      "[User]\r\n"
      "  name = \"kept\"  \r\n"
      "no equals sign\n"
      "=nokey\n"
      "open=\"never closed\n"
      "after=\"x\" junk\n"
      "maxRank=4\n"
      "[broken\n"
      "lost=1\n"
      "[]\n"
      "[save1]\n"
      "rank= 7 \n"
      "nation=seven\n"
      "hand=unquoted text\n");
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"User", "save1"}));
  EXPECT_EQ(ini.readString("User", "name", ""), "kept");
  EXPECT_EQ(ini.readReal("User", "maxRank", 1), 4);
  for (const char* gone : {"open", "after", "lost", "orphan"}) EXPECT_FALSE(ini.keyExists("User", gone)) << gone;
  EXPECT_EQ(ini.readReal("save1", "rank", 1), 7);
  EXPECT_EQ(ini.readReal("save1", "nation", 0), 0);
  EXPECT_EQ(ini.readString("save1", "hand", ""), "unquoted text");
  EXPECT_EQ(ini.skippedLines(), 8);
}

TEST(Ini, NumbersAreParsedStrictly) {
  engine::IniFile ini;
  const std::vector<std::pair<std::string, double>> cases = {{"12", 12},    {"-4", -4},   {"2.5", 2.5},    {"", -1},
                                                             {"12abc", -1}, {"abc", -1},  {"0x10", -1}, {"nan", -1},
                                                             {"inf", -1},   {"1e999", -1}};
  for (std::size_t i = 0; i < cases.size(); ++i) ini.writeString("n", "k" + std::to_string(i), cases[i].first);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ini.readReal("n", "k" + std::to_string(i), -1), cases[i].second) << cases[i].first;
}

// Seeded random texts, biased towards the characters that matter to the format: whatever the reader
// keeps, the writer writes so that it reads back the same.
TEST(Ini, WhatIsReadFromAnyTextIsWrittenBackUnchanged) {
  constexpr std::string_view kAlphabet = "[]=\"\\\n\r ;#abc012.-\t\x01\xff";
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::size_t length = random() % 120;
    for (std::size_t i = 0; i < length; ++i)
      text += random() % 4 ? kAlphabet[random() % kAlphabet.size()] : static_cast<char>(random());
    const engine::IniFile first = engine::IniFile::parse(text);
    const engine::IniFile second = engine::IniFile::parse(first.text());
    ASSERT_EQ(second.text(), first.text()) << round;
    ASSERT_EQ(second.skippedLines(), 0) << round;
  }
}

}  // namespace
