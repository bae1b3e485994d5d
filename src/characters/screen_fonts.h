#pragma once
// The lettering of the character screens: each is one of the game's faces at a size of its own.

#include <string_view>

#include "engine/fonts.h"
#include "engine/renderer.h"

namespace characters {

struct Lettering {
  std::string_view face;
  double size;  // pixels on the design canvas
  double scale() const { return size / engine::fonts::baseSize(face); }
};

inline constexpr Lettering kSlotTitleLettering{engine::fonts::kBold, 20};     // rank title and name on a slot
inline constexpr Lettering kHintLettering{engine::fonts::kBody, 21};          // the slots screen's hint line
inline constexpr Lettering kEditorLabelLettering{engine::fonts::kBold, 23};   // editor labels, country names
inline constexpr Lettering kFieldLettering{engine::fonts::kBody, 20};         // the name typed in its field
inline constexpr Lettering kStatsNameLettering{engine::fonts::kDisplay, 35};  // the name on the stats screens

// A centred line of text.
inline engine::TextDraw centredText(const Lettering& lettering, std::string_view text, double x, double y,
                                    engine::Colour colour) {
  engine::TextDraw d;
  d.font = lettering.face;
  d.scale = lettering.scale();
  d.text = text;
  d.x = x;
  d.y = y;
  d.halign = engine::HAlign::Centre;
  d.valign = engine::VAlign::Middle;
  d.colour = colour;
  return d;
}

}  // namespace characters
