#include "backend/sfml/caption_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  std::string text;
  Lines expected;
};

TEST(CaptionLines, HashBreaksALineAndEscapedHashIsLiteral) {
  const SplitCase cases[] = {
      {"", {""}},
      {"Lost connection#to server", {"Lost connection", "to server"}},
      {"a##b", {"a", "", "b"}},
      {"#", {"", ""}},
      {"Room \\#5", {"Room #5"}},
      {"\\##x", {"#", "x"}},
      {"back\\slash", {"back\\slash"}},  // a backslash before anything but '#' stays
      {"end\\", {"end\\"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(sfml::splitCaption(c.text), c.expected) << c.text;
}

struct WrapCase {
  Lines lines;
  double width;
  Lines expected;
};

TEST(CaptionLines, WrapsAtSpacesToTheWidth) {
  // One unit a character keeps the cases readable.
  const auto widthOf = [](std::string_view s) { return static_cast<double>(s.size()); };
  const WrapCase cases[] = {
      {{"play the double six"}, 10, {"play the", "double six"}},
      {{"play the double six"}, 100, {"play the double six"}},
      {{"play the double six"}, -1, {"play the double six"}},         // no wrapping asked
      {{"unbreakableword here"}, 5, {"unbreakableword", "here"}},     // a long word keeps its own line
      {{"one two", "three four"}, 6, {"one", "two", "three", "four"}},  // existing breaks are kept
      {{""}, 5, {""}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(sfml::wrapLines(c.lines, c.width, widthOf), c.expected) << c.lines[0];
}

}  // namespace
