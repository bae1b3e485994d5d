#pragma once
// The game's four typefaces. A TextDraw names one of them; its size on screen is the face's base size
// times TextDraw::scale. The window renders the glyphs at that final size, so scaled text stays sharp.
// textWidth() measures at the base size; multiply by the scale you draw with.

#include <string_view>

namespace engine::fonts {

inline constexpr std::string_view kDisplay = "display";  // titles and banners
inline constexpr std::string_view kBody = "body";        // running text, fields, lists
inline constexpr std::string_view kBold = "bold";        // buttons and emphasis
inline constexpr std::string_view kCaption = "caption";  // labels in capitals, numbers

struct Face {
  std::string_view name;
  int baseSize;  // pixel size at scale 1, on the 1024 by 640 design canvas
};

inline constexpr Face kFaces[] = {{kDisplay, 40}, {kBody, 22}, {kBold, 22}, {kCaption, 30}};

// The base size of a face; an unknown name gets the body size.
constexpr int baseSize(std::string_view font) {
  for (const Face& f : kFaces)
    if (f.name == font) return f.baseSize;
  return kFaces[1].baseSize;
}

}  // namespace engine::fonts
