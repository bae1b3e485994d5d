/*
 * Holds the INI reader and writer to a few rules: parsing skips and counts the lines it cannot
 * use, a read that finds nothing usable gives the caller's fallback, and whatever text() writes
 * parses back to the same content. The tests build an IniFile by parsing or by writes, then
 * compare values, counters or the exact text. Exact text also fixes the order, since sections and
 * keys stay where they were first written.
 */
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
  // Text that could be taken for syntax: padding, headers, separators, comments, quotes, escapes
  // and line breaks. The string with a nul is given its length of 8, as a std::string made from
  // the literal alone would end at the nul.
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
  // EXPECT_EQ compares doubles exactly, so a third and 1e-300 come back equal only if enough
  // digits are written.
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

// Writing an existing key replaces its value where it stands, so name stays ahead of rank, and
// deleting an absent section changes nothing.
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

// Each bad name is tried as a section and as a key. A refused write leaves no trace: the text
// stays empty, without even a header for sec.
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

// Lines under a header that cannot be read are dropped rather than added to the section before, so
// lost does not end up in User. A value that is no number is kept as text, and only readReal turns
// to its fallback.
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
  // The eight are orphan, the line without an equals sign, =nokey, open, after, [broken, lost and
  // []. The line nation=seven is well formed and not counted.
  EXPECT_EQ(ini.skippedLines(), 8);
}

TEST(Ini, CountsNamesMetTwiceAndKeepsTheLaterKey) {
  const engine::IniFile ini = engine::IniFile::parse(
      "[save1]\nname=\"Ann\"\nwins=1\n[save2]\nname=\"Bob\"\n[save1]\nwins=2\nrank=3\nwins=4\n");
  EXPECT_EQ(ini.repeatedNames(), 3);  // the second [save1] and both later wins
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"save1", "save2"}));
  // The key wins keeps the place of its first appearance, ahead of rank, though its value comes
  // from the last one.
  EXPECT_EQ(ini.keys("save1"), (std::vector<std::string>{"name", "wins", "rank"}));
  EXPECT_EQ(ini.readReal("save1", "wins", 0), 4);
  EXPECT_TRUE(ini.keys("missing").empty());

  engine::IniFile written;
  written.writeReal("a", "k", 1);
  written.writeReal("a", "k", 2);
  EXPECT_EQ(engine::IniFile::parse(written.text()).repeatedNames(), 0);
}

// Deleting save1 and save3 changes the positions of the sections left, so a lookup by remembered
// position would go wrong. A section written again after its deletion starts anew at the end.
TEST(Ini, SectionsAfterADeletedOneAreStillFound) {
  engine::IniFile ini;
  for (const char* section : {"save1", "save2", "save3", "User"}) ini.writeString(section, "name", section);
  ini.deleteSection("save1");
  ini.deleteSection("save3");
  EXPECT_EQ(ini.readString("User", "name", ""), "User");
  ini.writeReal("save2", "rank", 5);
  ini.writeReal("save1", "rank", 6);
  EXPECT_EQ(ini.text(), "[save2]\nname=\"save2\"\nrank=5\n[User]\nname=\"User\"\n[save1]\nrank=6\n");
}

// A text near the save file's size cap, all its keys in one section and again one key per section:
// every key reads back, the parse taking each once.
TEST(Ini, ReadsATextOfAHundredThousandKeys) {
  for (const bool oneSection : {true, false}) {
    std::string text = oneSection ? "[big]\n" : "";
    for (int i = 0; i < 100000; ++i) {
      if (!oneSection) text += "[s" + std::to_string(i) + "]\n";
      text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    }
    const engine::IniFile ini = engine::IniFile::parse(text);
    EXPECT_EQ(ini.repeatedNames(), 0);
    for (const int i : {0, 4711, 99999}) {
      const std::string section = oneSection ? "big" : "s" + std::to_string(i);
      EXPECT_EQ(ini.readReal(section, "k" + std::to_string(i), -1), i) << oneSection;
    }
    EXPECT_EQ(ini.text(), text);
  }
}

// The fallback -1 marks a refusal: the whole value must be a finite decimal number, so trailing
// letters, hex, nan, inf and 1e999, which is beyond a double, are turned down. The cases are
// stored with writeString, so readReal has to read values written as strings too.
TEST(Ini, NumbersAreParsedStrictly) {
  engine::IniFile ini;
  const std::vector<std::pair<std::string, double>> cases = {{"12", 12},    {"-4", -4},   {"2.5", 2.5},    {"", -1},
                                                             {"12abc", -1}, {"abc", -1},  {"0x10", -1}, {"nan", -1},
                                                             {"inf", -1},   {"1e999", -1}};
  for (std::size_t i = 0; i < cases.size(); ++i) ini.writeString("n", "k" + std::to_string(i), cases[i].first);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ini.readReal("n", "k" + std::to_string(i), -1), cases[i].second) << cases[i].first;
}

// Carriage returns, also with a space between them, are dropped at the end of headers and values
// alike, and a last line needs no newline to count.
TEST(Ini, CarriageReturnsAtALineEndAreNotPartOfItsValue) {
  for (const std::string_view text : {"[a]\nk=v\r\r\n", "[a]\nk=v\r \r\n", "[a]\r\r\nk=v\r\r\r"}) {
    const engine::IniFile first = engine::IniFile::parse(text);
    EXPECT_EQ(first.skippedLines(), 0) << text;
    EXPECT_EQ(first.text(), "[a]\nk=v\n") << text;
    EXPECT_EQ(engine::IniFile::parse(first.text()).text(), first.text()) << text;
  }
}

// Seeded random texts, biased towards the characters that matter to the format: whatever the reader
// keeps, the writer writes so that it reads back the same.
TEST(Ini, WhatIsReadFromAnyTextIsWrittenBackUnchanged) {
  constexpr std::string_view kAlphabet = "[]=\"\\\n\r ;#abc012.-\t\x01\xff";
  // A fixed seed gives the same texts on each run, so the round printed on failure can be
  // repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::size_t length = random() % 120;
    for (std::size_t i = 0; i < length; ++i)
      text += random() % 4 ? kAlphabet[random() % kAlphabet.size()] : static_cast<char>(random());
    const engine::IniFile first = engine::IniFile::parse(text);
    // The first parse may skip lines, so the random text itself is no yardstick; what it kept,
    // once written, must parse with nothing skipped.
    const engine::IniFile second = engine::IniFile::parse(first.text());
    ASSERT_EQ(second.text(), first.text()) << round;
    ASSERT_EQ(second.skippedLines(), 0) << round;
  }
}

}  // namespace
