/*
 * Drives sfml::TextPrompt without a window: ask() opens a question, typed(), backspace() and
 * press() act on it, and accept() or cancel() ends it through the callback. The fixture's ask()
 * collects the answers in order, so a test can compare the whole list and notice a lost, doubled
 * or misplaced answer.
 */
#include "backend/sfml/text_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Answer {
  bool ok;
  std::string text;
  bool operator==(const Answer&) const = default;
};

struct PromptTest : ::testing::Test {
  sfml::TextPrompt prompt;
  std::vector<Answer> answers;
  void ask(const std::string& question, const std::string& initial) {
    prompt.ask(question, initial, [this](bool ok, std::string text) { answers.push_back({ok, std::move(text)}); });
  }
  static sfml::FramePoint centreOf(const sfml::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

TEST_F(PromptTest, EditsTheInitialTextAndAnswersItOnAccept) {
  ask("Character name", "Ana");
  ASSERT_TRUE(prompt.open());
  EXPECT_EQ(prompt.prompt(), "Character name");
  prompt.backspace();
  for (const char32_t c : {U'n', U'\u00e9', U'\u20ac', U'\U0001F600'}) prompt.typed(c);
  prompt.typed(U'\r');  // control characters are not text
  prompt.typed(0x7F);
  // The three added characters take 2, 3 and 4 bytes in UTF-8, so the two backspaces below must
  // remove 4 and then 3 bytes to leave a whole two-byte character at the end.
  EXPECT_EQ(prompt.text(), "Ann\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  prompt.backspace();  // one whole character, not one byte of it
  prompt.backspace();
  EXPECT_EQ(prompt.text(), "Ann\xC3\xA9");
  prompt.accept();
  EXPECT_FALSE(prompt.open());
  EXPECT_EQ(answers, (std::vector<Answer>{{true, "Ann\xC3\xA9"}}));
}

TEST_F(PromptTest, CancelAnswersEmptyAndBackspaceOnNothingIsHarmless) {
  ask("E-mail", "");
  prompt.backspace();
  prompt.typed(U'x');
  // The typed x is dropped: a cancelled prompt answers false with an empty text. The second cancel
  // must not call the callback again.
  prompt.cancel();
  prompt.cancel();  // nothing open any more
  prompt.backspace();
  EXPECT_EQ(answers, (std::vector<Answer>{{false, ""}}));
}

TEST_F(PromptTest, ButtonsReactToPressesOnThemOnly) {
  ask("Name", "a");
  prompt.press({5, 5});  // outside the panel
  prompt.press(centreOf(sfml::TextPrompt::layout().edit));
  EXPECT_TRUE(prompt.open());
  prompt.press(centreOf(sfml::TextPrompt::layout().ok));
  // The press on ok has closed the first prompt, so this question opens at once instead of
  // queueing.
  ask("Name", "b");
  prompt.press(centreOf(sfml::TextPrompt::layout().cancel));
  EXPECT_EQ(answers, (std::vector<Answer>{{true, "a"}, {false, ""}}));
}

TEST_F(PromptTest, ASecondRequestWaitsItsTurnAndNoAnswerIsLost) {
  ask("first", "1");
  ask("second", "2");
  EXPECT_EQ(prompt.prompt(), "first");
  prompt.accept();
  // The waiting question opens with its own initial text as soon as the first is answered.
  EXPECT_EQ(prompt.prompt(), "second");
  EXPECT_EQ(prompt.text(), "2");
  prompt.accept();
  EXPECT_EQ(answers, (std::vector<Answer>{{true, "1"}, {true, "2"}}));
}

TEST_F(PromptTest, AnAnswerThatAsksAgainOpensANewPrompt) {
  // The callback calls ask() while accept() is still running, so a prompt that reset its state
  // after the callback would lose the new question.
  prompt.ask("first", "", [this](bool, std::string) { ask("again", "x"); });
  prompt.accept();
  ASSERT_TRUE(prompt.open());
  EXPECT_EQ(prompt.prompt(), "again");
}

}  // namespace
