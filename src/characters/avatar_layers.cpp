/*
 * Turns a look, an expression and the holder's size into a list of sprite layers from back to
 * front, then draws the list in that order. AvatarLayerOrder brings the look into range first,
 * then lets glasses, hat and hair style decide which layers appear. drawAvatar joins the steps: it
 * measures the holder's sprite at the drawing scale, builds the list and draws it at the holder's
 * position.
 */
#include "characters/avatar_layers.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/sprite_catalog.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace characters {
namespace {

// Long styles share the front of a shorter one and add a back layer.
int frontHairFrame(int hair) {
  switch (hair) {
    case 13: return 8;
    case 18: return 17;
    case 22: return 21;
    default: return hair;
  }
}

// Styles 14, 21 and 24 have a back layer too but keep their own front frame. No value means no
// back layer, since 0 is a real frame, used by style 13.
std::optional<int> backHairFrame(int hair) {
  switch (hair) {
    case 13: return 0;
    case 14: return 3;
    case 18: return 1;
    case 21: return 2;
    case 22: return 1;
    case 24: return 1;
    default: return std::nullopt;
  }
}

bool hasHairPiece(int hair) { return hair == 13 || hair == 14; }

// The blink wins when both flags are set.
int eyesFrame(int eyes, const AvatarExpression& e) {
  if (e.playAnimation) return kEyesShutFrame;
  if (e.playPassAnimation) return kEyesPassFrame;
  return eyes;
}

// Pass comes before win and win before loss; a blink leaves the mouth alone.
int mouthFrame(int mouth, const AvatarExpression& e) {
  if (e.playPassAnimation) return kMouthPassFrame;
  if (e.playWinAnimation) return kMouthWinFrame;
  if (e.playLossAnimation) return kMouthPassFrame;
  return mouth;
}

}  // namespace

bool SeeThroughShades(int glasses) {
  constexpr std::array kSeeThrough{1, 10, 11, 12, 13, 15};
  return std::find(kSeeThrough.begin(), kSeeThrough.end(), glasses) != kSeeThrough.end();
}

bool HairShowingHats(int hat) {
  constexpr std::array kHairShowing{5, 6, 7, 11, 12};
  return std::find(kHairShowing.begin(), kHairShowing.end(), hat) != kHairShowing.end();
}

std::vector<AvatarLayer> AvatarLayerOrder(const AvatarLook& raw, const AvatarExpression& expression,
                                          const AvatarTints& tints, HolderSize holder) {
  const AvatarLook look = withinRange(raw);
  const engine::Colour skin = tints.skin(look.skinTone);
  const engine::Colour hair = tints.hair(look.avatarHairColour);
  // Offsets are shares of the holder's height: at 200 the face sits at -26 and the mouth at -24.
  const double faceY = -0.13 * holder.height;
  const double mouthY = -0.12 * holder.height;
  const bool glasses = look.avatarShades > 0;
  const bool eyesShowThrough = !glasses || SeeThroughShades(look.avatarShades);
  // Eyes 6 and 8 move the brows from -24 to -34 at height 200, unless the glasses hide the eyes.
  // The look's own eyes decide, even during a blink.
  const bool browsRaised = (look.avatarEye == 6 || look.avatarEye == 8) && eyesShowThrough;

  const AvatarLayer eyes{kEyesSprite, eyesFrame(look.avatarEye, expression), engine::kWhite, 0, faceY};
  const AvatarLayer shades{kGlassesSprite, look.avatarShades, engine::kWhite, 0, faceY};
  const AvatarLayer front{kFrontHairSprite, frontHairFrame(look.avatarHair), hair, 0, faceY};

  std::vector<AvatarLayer> layers;
  // Ten is the most there can be: hair 13, glasses 15 and hat 5 together give all ten.
  layers.reserve(10);
  if (const auto back = backHairFrame(look.avatarHair)) layers.push_back({kBackHairSprite, *back, hair, 0, faceY});
  layers.push_back({kHeadSprite, look.avatarChin, skin, 0, 0});
  layers.push_back({kNoseSprite, look.avatarNose, engine::kWhite, 0, faceY});
  layers.push_back({kEyebrowSprite, look.avatarEyebrow, engine::kWhite, 0, browsRaised ? -0.17 * holder.height : mouthY});
  // The eyes enter the list at most once: here without glasses, after the mouth with see-through
  // ones, and not at all behind the rest.
  if (!glasses) layers.push_back(eyes);
  layers.push_back({kMouthSprite, mouthFrame(look.avatarMouth, expression), engine::kWhite, 0, mouthY});
  // See-through glasses sit over the eyes, so the eyes come again on top of the mouth.
  if (glasses && eyesShowThrough) layers.push_back(eyes);

  if (look.avatarHat > 0) {
    // The front hair goes over the glasses and under the hat. Other hats leave it out, though a
    // back layer stays.
    if (HairShowingHats(look.avatarHat)) {
      if (glasses) layers.push_back(shades);
      layers.push_back(front);
    } else {
      // Hat 18 on style 13 or 14 shows the short piece in place of the full front hair.
      if (look.avatarHat == kHairPieceHat && hasHairPiece(look.avatarHair))
        layers.push_back({kFrontHairSprite, kHairPieceFrame, hair, 0, faceY});
      if (glasses) layers.push_back(shades);
    }
    layers.push_back({kHatSprite, look.avatarHat, engine::kWhite, -0.01 * holder.width, faceY});
  } else {
    if (glasses) layers.push_back(shades);
    layers.push_back(front);
  }
  // Added last, so it covers even the hat.
  if (look.avatarShades == kExtraPieceGlasses) layers.push_back({kExtraSprite, 0, engine::kWhite, 0, faceY});
  return layers;
}

void drawAvatarLayers(engine::Renderer& renderer, const std::vector<AvatarLayer>& layers, double x, double y,
                      double scale) {
  for (const AvatarLayer& layer : layers) {
    engine::SpriteDraw d;
    d.sprite = layer.sprite;
    d.frame = layer.frame;
    // Offsets are not multiplied by scale because the holder's size already was: a sprite 100 high
    // at 0.5 counts as 50, which puts the face at -6.5.
    d.x = x + layer.offsetX;
    d.y = y + layer.offsetY;
    d.xscale = d.yscale = scale;
    d.tint = layer.tint;
    renderer.drawSprite(d);
  }
}

void drawAvatar(const engine::Instance& holder, const AvatarLook& look, const AvatarExpression& expression,
                const AvatarTints& tints, double scale) {
  HolderSize size;
  if (const common::SpriteInfo* own = common::findSprite(holder.sprite_index))
    size = {own->width * scale, own->height * scale};
  drawAvatarLayers(holder.world().renderer(), AvatarLayerOrder(look, expression, tints, size), holder.x, holder.y,
                   scale);
}

}  // namespace characters
