/*
 * Breaks a paragraph greedily, adding words to a line until the next one would make it too wide.
 */
#include "shell/text_wrap.h"

#include <algorithm>

#include "engine/renderer.h"

namespace shell {

std::vector<std::string> wrapToWidth(engine::Renderer& renderer, std::string_view font, std::string_view paragraph,
                                     double width, double scale) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    // After the last space find gives npos, which min turns into the paragraph's end.
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    const std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    // Repeated spaces give empty words, so they collapse into one.
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The test for an empty line lets an overlong word through without pushing a blank line before
    // it.
    if (!line.empty() && renderer.textWidth(font, candidate) * scale > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace shell
