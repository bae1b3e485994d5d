/*
 * Checks the conversions between a CharRecord and its two stored forms: a section of the save
 * file, keyed by name, and the online list of 27 texts, keyed by position. The two orders agree
 * for the first 14 entries, up to setWins, and then part, so a value filed by the wrong order
 * lands in another field. Reading either form also repairs it: missing values take the record's
 * defaults and numbers outside their range are clamped. The tests compare whole records where they
 * can, so a single misplaced field fails them.
 */
#include "characters/char_record.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using characters::CharRecord;

// A character whose every field holds a different value, so a value filed under the wrong key shows.
CharRecord everyFieldDistinct() {
  // The values lie inside the ranges the readers clamp to, such as 11 for eyes that end at 12, so
  // a round trip has to return them unchanged.
  CharRecord r;
  r.name = "Marcus";
  r.nation = 44;
  r.skinTone = 3, r.avatarChin = 2, r.avatarEye = 11, r.avatarEyebrow = 1, r.avatarMouth = 7, r.avatarNose = 5;
  r.avatarHair = 24, r.avatarHairColour = 2, r.avatarShades = 14, r.avatarHat = 17;
  r.wins = 101, r.setWins = 102, r.wins500 = 103, r.wins250 = 104, r.gamesLost = 105, r.setsLost = 106;
  r.lost500 = 107, r.lost250 = 108, r.blocks = 109, r.blockWins = 110, r.loveGiven = 111, r.loveRecieved = 112;
  r.keyWins = 113, r.score = 114, r.rank = 9;
  return r;
}

TEST(CharRecord, SaveOrderIsTheOrderACreationWrites) {
  const std::array<std::string_view, 27> expected = {
      "name",       "nation",     "skinTone",         "avatarChin",   "avatarEye", "avatarEyebrow", "avatarMouth",
      "avatarNose", "avatarHair", "avatarHairColour", "avatarShades", "avatarHat", "wins",          "setWins",
      "gamesLost",  "setsLost",   "blocks",           "blockWins",    "loveGiven", "loveRecieved",  "score",
      "rank",       "wins500",    "lost500",          "wins250",      "lost250",   "keyWins"};
  EXPECT_EQ(characters::saveOrderKeys(), expected);

  engine::IniFile ini;
  characters::writeSection(ini, "save1", everyFieldDistinct());
  // The keys are run together with "=" and without values, so the comparison is about order alone:
  // [save1], then name=nation=skinTone= and so on.
  std::string expectedText = "[save1]\n";
  for (const std::string_view key : expected) expectedText += std::string(key) + "=";
  std::string keysWritten;
  const std::string text = ini.text();
  // Cuts the written text down to the same shape: a section line is kept whole, and a line such as
  // wins=101 becomes wins=. Each line has to end in a newline, since the next one starts just past
  // it.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line(text.data() + start, end - start);
    keysWritten += line.front() == '[' ? std::string(line) + "\n" : std::string(line.substr(0, line.find('='))) + "=";
    start = end + 1;
  }
  EXPECT_EQ(keysWritten, expectedText);
}

TEST(CharRecord, WireOrderIsTheServersSlotList) {
  // Positions 14 and 15 hold wins500 (103) and wins250 (104), where the save order has gamesLost
  // and setsLost. Score is at 25 and rank at 26.
  const std::vector<std::string> expected = {"Marcus", "44",  "3",   "2",   "11",  "1",   "7",   "5",   "24",
                                             "2",      "14",  "17",  "101", "102", "103", "104", "105", "106",
                                             "107",    "108", "109", "110", "111", "112", "113", "114", "9"};
  EXPECT_EQ(characters::toWire(everyFieldDistinct()), expected);
  EXPECT_EQ(characters::fromWire(expected), everyFieldDistinct());
}

TEST(CharRecord, SectionRoundTripKeepsEveryValueUnderItsOwnKey) {
  engine::IniFile ini;
  characters::writeSection(ini, "save2", everyFieldDistinct());
  const engine::IniFile back = engine::IniFile::parse(ini.text());
  EXPECT_EQ(characters::readSection(back, "save2"), everyFieldDistinct());
  EXPECT_EQ(back.readReal("save2", "wins500", 0), 103);  // where the two orders part
}

TEST(CharRecord, MissingSectionOrKeysReadAsDefaults) {
  const engine::IniFile ini = engine::IniFile::parse("[save1]\nname=\"Ann\"\nwins=4\n");
  CharRecord ann;
  ann.name = "Ann";
  ann.wins = 4;
  EXPECT_EQ(characters::readSection(ini, "save1"), ann);
  const CharRecord none = characters::readSection(ini, "save3");
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none, CharRecord{});
  // The default rank is 1, not 0, so a missing section still gives a rank that exists.
  EXPECT_EQ(none.rank, 1);
}

TEST(CharRecord, ANamelessSectionIsAnEmptySlot) {
  // The name alone decides whether a slot is empty; the rank and wins stored beside it do not
  // count.
  const engine::IniFile ini = engine::IniFile::parse("[save1]\nname=\"\"\nrank=5\nwins=3\n");
  EXPECT_TRUE(characters::readSection(ini, "save1").empty());
}

TEST(CharRecord, ValuesOutsideTheirRangesAreClamped) {
  // Each value breaks its range in a different way: too high, negative, fractional, too large for
  // an int, or not a number. The fraction is cut before the limit matters, so hat 18.9 gives 18,
  // the last hat.
  const engine::IniFile ini = engine::IniFile::parse(
      "[save1]\nname=\"X\"\nrank=99\nnation=-3\navatarEye=50\navatarHat=18.9\nwins=1e12\nscore=-5\nblocks=\"many\"\n");
  const CharRecord r = characters::readSection(ini, "save1");
  EXPECT_EQ(r.rank, 12);  // a save section holds a single-play character
  EXPECT_EQ(r.nation, 0);
  EXPECT_EQ(r.avatarEye, 12);
  EXPECT_EQ(r.avatarHat, 18);
  EXPECT_EQ(r.wins, characters::kMaxCount);
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.blocks, 0);
  EXPECT_EQ(characters::readSection(engine::IniFile::parse("[s]\nrank=0\n"), "s").rank, 1);
  EXPECT_EQ(characters::readSection(engine::IniFile::parse("[s]\nrank=13\n"), "s").rank, 12);
  // Online the server may promote past the titled ranks.
  std::vector<std::string> wire = characters::toWire(r);
  wire[26] = "14";
  EXPECT_EQ(characters::fromWire(wire).rank, 14);
}

TEST(CharRecord, TextToNumberIsSafe) {
  struct Case {
    std::string text;
    int min, max, expected;
  };
  // The whole text has to be a plain decimal number: "12abc" and "0x1f" give 0, not 12 or 31.
  // Fractions are cut, so "2.9" gives 2. Numbers too large for a double still go to the nearer
  // limit, "1e999" to 100 and "-1e999" to 0, while unreadable text ends at the lower limit, which
  // is 1 for the range 1 to 14.
  const std::vector<Case> cases = {
      {"12", 0, 100, 12},
      {" 7 ", 0, 100, 7},
      {"+3", 0, 100, 3},
      {"2.9", 0, 100, 2},
      {"", 0, 100, 0},
      {"abc", 0, 100, 0},
      {"12abc", 0, 100, 0},
      {"0x1f", 0, 100, 0},
      {"nan", 0, 100, 0},
      {"inf", 0, 100, 0},
      {"-4", 0, 100, 0},
      {"150", 0, 100, 100},
      {"1e999", 0, 100, 100},
      {"-1e999", 0, 100, 0},
      {"1e-999", 1, 14, 1},
      {"abc", 1, 14, 1},
      {"99999999999999", 0, INT_MAX, INT_MAX},
      {"13", 1, 14, 13},
  };
  for (const Case& c : cases) EXPECT_EQ(characters::parseWholeNumber(c.text, c.min, c.max), c.expected) << c.text;
}

TEST(CharRecord, ADamagedSlotListNeverGivesALookOrRankThatDoesNotExist) {
  std::vector<std::string> texts(27, "junk");
  texts[0] = "Zed";
  texts[4] = "400";  // eyes
  texts[26] = "-2";  // rank
  const CharRecord r = characters::fromWire(texts);
  EXPECT_EQ(r.name, "Zed");
  EXPECT_EQ(r.avatarEye, 12);
  EXPECT_EQ(r.rank, 1);
  EXPECT_EQ(r.wins, 0);
  // A list shorter than 27 is accepted, and the positions it lacks keep their defaults.
  EXPECT_EQ(characters::fromWire(std::vector<std::string>{}), CharRecord{});
  EXPECT_EQ(characters::fromWire(std::vector<std::string>{"Short", "5"}).nation, 5);
}

TEST(CharRecord, WriteChangesTouchesOnlyWhatChanged) {
  engine::IniFile ini = engine::IniFile::parse("[save1]\nname=\"Ann\"\nextra=1\n");
  CharRecord before = characters::readSection(ini, "save1");
  CharRecord after = before;
  after.wins = 1;
  after.score = 4;
  characters::writeChanges(ini, "save1", before, after);
  // The unknown key extra stays, and fields that were absent and unchanged, such as rank, are not
  // added. The new keys follow the existing ones.
  EXPECT_EQ(ini.text(), "[save1]\nname=\"Ann\"\nextra=1\nwins=1\nscore=4\n");
}

TEST(CharRecord, LookIsTheTenLookFieldsInOrder) {
  // The order is skin tone, chin, eyes, eyebrows, mouth, nose, hair, hair colour, shades, hat.
  const characters::AvatarLook look{3, 2, 11, 1, 7, 5, 24, 2, 14, 17};
  EXPECT_EQ(everyFieldDistinct().look(), look);
  CharRecord r;
  r.setLook(look);
  EXPECT_EQ(r.look(), look);
  EXPECT_EQ(r.wins, 0);
}

}  // namespace
