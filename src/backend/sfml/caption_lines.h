#pragma once
// How a caption becomes the lines drawn on screen: "#" breaks a line and "\#" stands for a literal
// '#' (typed text is stored escaped). Lines may then be wrapped at spaces to a width.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sfml {

std::vector<std::string> splitCaption(std::string_view text);

// Breaks each line at spaces so that none is wider than maxWidth; a single word wider than that keeps
// a line of its own. A maxWidth of zero or less leaves the lines as they are.
std::vector<std::string> wrapLines(const std::vector<std::string>& lines, double maxWidth,
                                   const std::function<double(std::string_view)>& widthOf);

}  // namespace sfml
