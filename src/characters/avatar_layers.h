#pragma once
// The one drawing order of an avatar's layers, shared by every holder: the menus' avatar, the table
// seats and the tutorial seats. The order is a pure function of the look and the face being pulled,
// so it can be checked without drawing anything.

#include <string_view>
#include <vector>

#include "characters/avatar_look.h"
#include "engine/renderer.h"

namespace engine {
class Instance;
}

namespace characters {

inline constexpr std::string_view kHeadSprite = "sprite334";
inline constexpr std::string_view kEyesSprite = "sprite280";
inline constexpr std::string_view kMouthSprite = "sprite281";
inline constexpr std::string_view kEyebrowSprite = "spr_eyebrow";
inline constexpr std::string_view kNoseSprite = "spr_noses";
inline constexpr std::string_view kFrontHairSprite = "sprite337";
inline constexpr std::string_view kBackHairSprite = "sprite336";
inline constexpr std::string_view kGlassesSprite = "spr_glasses";
inline constexpr std::string_view kHatSprite = "spr_hats";
inline constexpr std::string_view kExtraSprite = "spr_extras";

// Expression frames of the eyes and mouth sprites, after the look's own.
inline constexpr int kEyesShutFrame = 13;
inline constexpr int kEyesPassFrame = 14;
inline constexpr int kMouthPassFrame = 9;  // also the face after a lost game
inline constexpr int kMouthWinFrame = 10;
// The short hair piece that shows under hat 18.
inline constexpr int kHairPieceFrame = 14;
inline constexpr int kHairPieceHat = 18;
inline constexpr int kExtraPieceGlasses = 15;

// The seat's expression flags; the menus' avatar never pulls a face.
struct AvatarExpression {
  bool playAnimation = false;      // eyes shut: the blink
  bool playPassAnimation = false;  // the pass face
  bool playWinAnimation = false;
  bool playLossAnimation = false;
};

// Glasses the eyes show through; every other pair hides them.
bool SeeThroughShades(int glasses);
// Hats under which the front hair shows.
bool HairShowingHats(int hat);

struct AvatarLayer {
  std::string_view sprite;
  int frame = 0;
  engine::Colour tint = engine::kWhite;
  double offsetX = 0, offsetY = 0;  // from the holder's position, in room pixels
  bool operator==(const AvatarLayer&) const = default;
};

// The holder's own sprite size at its drawing scale: the layers are placed in shares of it.
struct HolderSize {
  double width = 0, height = 0;
};

// The layers from the back. Values outside their ranges read as 0.
std::vector<AvatarLayer> AvatarLayerOrder(const AvatarLook& look, const AvatarExpression& expression,
                                          const AvatarTints& tints, HolderSize holder);

// Draws the layers at (x, y), each unrotated, at full opacity and at `scale` both ways.
void drawAvatarLayers(engine::Renderer& renderer, const std::vector<AvatarLayer>& layers, double x, double y,
                      double scale);

// What every holder does when drawn: the layers at its position, placed by its own sprite's size at
// `scale`. A holder without a known sprite places every layer at its position.
void drawAvatar(const engine::Instance& holder, const AvatarLook& look, const AvatarExpression& expression,
                const AvatarTints& tints, double scale);

}  // namespace characters
