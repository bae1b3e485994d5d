#pragma once
// Running text broken into lines that fit a width, for pages that space their lines themselves.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Renderer;
}

namespace shell {

// The words of `paragraph` in lines no wider than `width` when drawn in `font` at `scale`; a word
// wider than the width stands alone on its line.
std::vector<std::string> wrapToWidth(engine::Renderer& renderer, std::string_view font, std::string_view paragraph,
                                     double width, double scale = 1);

}  // namespace shell
