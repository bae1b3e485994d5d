/*
 * Pins the text helpers, the text field built on them and the frame size chosen for a display. The
 * helper tests call plain functions, while the field tests run a small room with two fields and
 * send it clicks and characters frame by frame. A field keeps its text with each hash escaped and
 * gives it back unescaped through typedText(), so the tests compare both forms.
 */
#include <gtest/gtest.h>

#include "shell/display_scaling.h"
#include "shell/text_helpers.h"
#include "shell/text_input.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

TEST(TextHelpers, NumbersGetACommaBeforeEveryGroupOfThreeDigits) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {99999, "99,999"},
      {123456, "123,456"}, {1234567, "1,234,567"}, {1000000000, "1,000,000,000"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(shell::script_numFormat(number), text) << number;
}

// Only the first character of the whole string is raised and the rest is lowered, so "aNA mARÍA"
// gives "Ana maría" with a small second word. A first character without a capital form stays as it
// is.
TEST(TextHelpers, NamesAreLowerCaseWithACapitalFirstLetter) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"a", "A"}, {"aNA mARÍA", "Ana maría"}, {"JOSÉ", "José"}, {"élodie", "Élodie"},
      {"ŁUKASZ", "Łukasz"}, {"9lives", "9lives"}, {"日本", "日本"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(shell::string_ucfirst(typed), shown) << typed;
}

TEST(TextHelpers, CapitalsKeepEveryCharacterWhole) {
  EXPECT_EQ(shell::upperCase("exit current match?"), "EXIT CURRENT MATCH?");
  EXPECT_EQ(shell::upperCase("señor ñandú"), "SEÑOR ÑANDÚ");
  EXPECT_EQ(shell::upperCase("日本#ok"), "日本#OK");
  // The last byte opens a two-byte UTF-8 character that never continues. It must come through
  // unchanged, neither dropped nor completed from beyond the end of the string.
  EXPECT_EQ(shell::upperCase(std::string("broken \xC3")), std::string("BROKEN \xC3"));
}

TEST(TextHelpers, TheHashEscapeRoundTrips) {
  EXPECT_EQ(shell::escapeHash("a#b##"), "a\\#b\\#\\#");
  EXPECT_EQ(shell::unescapeHash(shell::escapeHash("a#b##")), "a#b##");
  // Lengths count characters, not bytes: "ñandú" takes seven bytes in UTF-8 but counts as five,
  // and its first three characters take four bytes.
  EXPECT_EQ(shell::firstCharacters("ñandú", 3), "ñan");
  EXPECT_EQ(shell::characterCount("ñandú"), 5u);
}

struct NameField : shell::obj_inputParent {
  void create() override {
    // The base create() runs first so that the limit and mask set here are the ones that stay.
    obj_inputParent::create();
    inputLimit = 5;
    mask = engine::Box{0, 0, 200, 40};
  }
  std::string prompt() const override { return "Name"; }
};

class TextFields : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.h.rooms.add("avatar_select", [](engine::RoomBuilder& b) {
      b.place<NameField>(100, 100);
      b.place<NameField>(100, 300);
    });
  }
  NameField& first() { return *s.w().findFirst<NameField>(); }
  void type(const std::string& text) {
    for (char c : text) {
      // The cast keeps a byte above 127 from turning negative where char is signed.
      s.w().input.typed(static_cast<unsigned char>(c));
      s.h.frames(1);
    }
  }
};

TEST_F(TextFields, TypingPastTheLimitKeepsTheFirstCharactersAndAHashIsStoredEscaped) {
  s.startIn("avatar_select");
  s.h.click(150, 120);
  ASSERT_EQ(first().inputActive, 1);
  type("a#bcdefg");
  // The limit of five counts typed characters: "a#bcd" fills it, although the stored form has six
  // with the backslash.
  EXPECT_EQ(first().input, "a\\#bcd");
  EXPECT_EQ(first().fullInput, "a\\#bcd");
  EXPECT_EQ(first().typedText(), "a#bcd");
  EXPECT_EQ(first().shownText(), "a\\#bcd_");
  s.h.key(engine::Key::Backspace);
  EXPECT_EQ(first().typedText(), "a#bc");
  s.h.key(engine::Key::Enter);
  EXPECT_EQ(first().inputActive, 0);
}

TEST_F(TextFields, FocusMovesToThePressedFieldAndReloadsItsWholeText) {
  s.startIn("avatar_select");
  s.h.click(150, 120);
  type("x#y");
  s.h.click(150, 320);
  NameField* second = nullptr;
  // The loop overwrites the pointer at each field, so it ends on the last one visited.
  s.w().forEach<NameField>([&](NameField& f) { second = &f; });
  EXPECT_EQ(first().inputActive, 0);
  EXPECT_EQ(second->inputActive, 1);
  s.h.click(150, 120);
  type("z");
  // Editing again adds no second escape.
  EXPECT_EQ(first().typedText(), "x#yz");
  EXPECT_EQ(first().input, "x\\#yz");
}

TEST_F(TextFields, OnPhonesThePressOpensTheSystemDialogUnderTheLock) {
  s.h.platform.kindNow = common::PlatformKind::Android;
  s.startIn("avatar_select");
  // The dialog's answer is queued before the press that asks for it.
  s.h.platform.answers.push_back({true, "ana#maria"});
  s.h.click(150, 120);
  s.h.frames(1);
  EXPECT_EQ(s.h.platform.prompts, std::vector<std::string>{"Name"});
  // The nine characters of the answer are cut to five, "ana#m", and then the hash is stored
  // escaped.
  EXPECT_EQ(first().input, "ana\\#m");
  EXPECT_EQ(s.g().pauseEvents, 0);
  // An empty answer keeps the text.
  s.h.platform.answers.push_back({true, ""});
  s.h.click(150, 120);
  s.h.frames(1);
  EXPECT_EQ(first().input, "ana\\#m");
}

TEST(DisplayScaling, PhonesTakeTheWideSettingOnlyOnWideDisplays) {
  struct Case {
    int w, h;
    shell::DisplayFit fit;
  };
  // Displays higher than 640 are brought down to 640 with the width scaled and truncated: 900x700
  // gives 640 * 900 / 700 = 822.86, so 822. Lower ones keep their size. In these cases 800x480
  // (ratio 1.67) counts as wide and 960x640 (1.5) does not.
  const Case cases[] = {
      {1136, 640, {true, 1136, 640}},
      {960, 640, {false, 960, 640}},
      {1024, 768, {false, 853, 640}},
      {1920, 1080, {true, static_cast<int>(640 * 16.0 / 9), 640}},
      {800, 480, {true, 800, 480}},
      {800, 600, {false, 800, 600}},
      {900, 700, {false, 822, 640}},
      {1280, 600, {true, 1280, 600}},
      {2048, 1536, {false, 853, 640}},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::mobileFit(c.w, c.h), c.fit) << c.w << "x" << c.h;
}

TEST(DisplayScaling, EveryRoomStartFitsTheFrameToTheDisplay) {
  ShellWorld s;
  s.h.platform.kindNow = common::PlatformKind::Ios;
  s.h.platform.displayW = 1136;
  s.h.platform.displayH = 640;
  s.startIn("room_rules");
  EXPECT_EQ(s.h.renderer.frameWidth(), 1136);
  EXPECT_EQ(s.h.renderer.frameHeight(), 640);

  // The same display width without a phone platform leaves the frame at 1024x640.
  ShellWorld desktop;
  desktop.h.platform.displayW = 1136;
  desktop.startIn("room_rules");
  EXPECT_EQ(desktop.h.renderer.frameWidth(), 1024);
  EXPECT_EQ(desktop.h.renderer.frameHeight(), 640);
}

}  // namespace
