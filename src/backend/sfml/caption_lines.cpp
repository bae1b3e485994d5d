/*
 * Turns caption text into lines, then wraps each line on its own, so forced breaks survive the
 * wrapping. Widths come from the caller's function, so no font is needed here.
 */
#include "backend/sfml/caption_lines.h"

namespace sfml {

// "a#b\#c" gives "a" and "b#c"; empty text gives one empty line.
std::vector<std::string> splitCaption(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
      lines.back() += '#';
      ++i;
    } else if (text[i] == '#') {
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

std::vector<std::string> wrapLines(const std::vector<std::string>& lines, double maxWidth,
                                   const std::function<double(std::string_view)>& widthOf) {
  if (maxWidth <= 0) return lines;
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t start = 0;
    // The <= lets an empty line through once, so it stays as a blank line.
    while (start <= line.size()) {
      const std::size_t space = line.find(' ', start);
      const std::size_t end = space == std::string::npos ? line.size() : space;
      const std::string word = line.substr(start, end - start);
      const std::string candidate = current.empty() ? word : current + ' ' + word;
      // At 10 per character and a maxWidth of 50, "ab cd ef" becomes "ab cd" and "ef".
      if (!current.empty() && widthOf(candidate) > maxWidth) {
        out.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      start = end + 1;
    }
    out.push_back(current);
  }
  return out;
}

}  // namespace sfml
