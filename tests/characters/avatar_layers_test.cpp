/*
 * Checks the function that turns a look and an expression into a list of sprite layers, back to
 * front, without any room or renderer. The first tests compare fixed cases for order, offsets,
 * tints and expressions, mostly through a short text form of the list. The last two check the
 * results against the sprite catalogue instead: that the canvases line up with the head, and that
 * every allowed look asks for frames the sprites really have.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/avatar_layers.h"
#include "common/sprite_catalog.h"

namespace {

using characters::AvatarExpression;
using characters::AvatarLayerOrder;
using characters::AvatarLook;

constexpr characters::HolderSize kHolder{200, 200};

// "sprite:frame" for each layer, back to front.
std::string describe(const std::vector<characters::AvatarLayer>& layers) {
  std::string out;
  for (const auto& l : layers) {
    if (!out.empty()) out += ' ';
    // Only sprite and frame go into the text; offsets and tints have tests of their own.
    out += std::string(l.sprite) + ':' + std::to_string(l.frame);
  }
  return out;
}

std::string order(const AvatarLook& look, const AvatarExpression& expression = {}) {
  return describe(AvatarLayerOrder(look, expression, {}, kHolder));
}

// Sets the four parts that decide which layers appear and in what order; the rest of the look
// stays plain.
AvatarLook lookWith(int eyes, int hair, int glasses, int hat) {
  AvatarLook look;
  look.avatarEye = eyes;
  look.avatarHair = hair;
  look.avatarShades = glasses;
  look.avatarHat = hat;
  return look;
}

struct OrderCase {
  const char* what;
  AvatarLook look;
  const char* layers;
};

TEST(AvatarLayerOrder, DrawsTheLayersOfEachLookInItsOrder) {
  // In these cases the eyes come before the mouth on a bare face, but after it when glasses are
  // worn, and they are left out under opaque glasses such as 2 and 3. Back hair, sprite336, goes
  // before the head so that the head covers it. A hat can leave the hair as it is, hide it or swap
  // it for a piece: hair 13 under hat 18 uses front frame 14.
  const OrderCase cases[] = {
      {"plain look", {}, "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite280:0 sprite281:0 sprite337:0"},
      {"see-through glasses over eyes 6", lookWith(6, 0, 10, 0),
       "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite281:0 sprite280:6 spr_glasses:10 sprite337:0"},
      {"opaque glasses hide eyes 8", lookWith(8, 0, 2, 0),
       "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite281:0 spr_glasses:2 sprite337:0"},
      {"hair 13 under hat 18 keeps only its piece", lookWith(0, 13, 0, 18),
       "sprite336:0 sprite334:0 spr_noses:0 spr_eyebrow:0 sprite280:0 sprite281:0 sprite337:14 spr_hats:18"},
      {"hair 15 under hat 18 shows no hair", lookWith(0, 15, 0, 18),
       "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite280:0 sprite281:0 spr_hats:18"},
      {"hair-showing hat with the extra piece", lookWith(0, 0, 15, 6),
       "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite281:0 sprite280:0 spr_glasses:15 sprite337:0 spr_hats:6 "
       "spr_extras:0"},
      {"hat 18 with glasses over the hair piece", lookWith(0, 14, 3, 18),
       "sprite336:3 sprite334:0 spr_noses:0 spr_eyebrow:0 sprite281:0 sprite337:14 spr_glasses:3 spr_hats:18"},
      {"a hat that hides the hair", lookWith(0, 4, 11, 2),
       "sprite334:0 spr_noses:0 spr_eyebrow:0 sprite281:0 sprite280:0 spr_glasses:11 spr_hats:2"},
      {"hair 22 shares a front and a back", lookWith(0, 22, 0, 0),
       "sprite336:1 sprite334:0 spr_noses:0 spr_eyebrow:0 sprite280:0 sprite281:0 sprite337:21"},
      {"hair 18 shares a front and a back", lookWith(0, 18, 0, 0),
       "sprite336:1 sprite334:0 spr_noses:0 spr_eyebrow:0 sprite280:0 sprite281:0 sprite337:17"},
  };
  for (const auto& c : cases) EXPECT_EQ(order(c.look), c.layers) << c.what;
}

TEST(AvatarLayerOrder, PlacesEachLayerInSharesOfTheHolder) {
  struct Placement {
    AvatarLook look;
    std::string_view sprite;
    double x, y;
  };
  // Negative offsets go up and to the left. Eyes 6 and 8 raise the eyebrows from -24 to -34, a
  // further 0.05 of the holder; see-through glasses such as 13 keep them raised, but opaque
  // glasses such as 2 put them back at -24.
  const Placement cases[] = {
      {{}, "sprite334", 0, 0},
      {{}, "spr_noses", 0, -26},
      {{}, "spr_eyebrow", 0, -24},
      {lookWith(6, 0, 0, 0), "spr_eyebrow", 0, -34},
      {lookWith(8, 0, 13, 0), "spr_eyebrow", 0, -34},
      {lookWith(8, 0, 2, 0), "spr_eyebrow", 0, -24},
      {{}, "sprite281", 0, -24},
      {{}, "sprite280", 0, -26},
      {lookWith(0, 0, 1, 0), "spr_glasses", 0, -26},
      {lookWith(0, 0, 0, 3), "spr_hats", -2, -26},
  };
  for (const auto& c : cases) {
    // Without this flag a case whose sprite was not in the list at all would pass unnoticed.
    bool found = false;
    for (const auto& layer : AvatarLayerOrder(c.look, {}, {}, kHolder))
      if (layer.sprite == c.sprite) {
        found = true;
        EXPECT_DOUBLE_EQ(layer.offsetX, c.x) << c.sprite;
        EXPECT_DOUBLE_EQ(layer.offsetY, c.y) << c.sprite << " eyes " << c.look.avatarEye;
      }
    EXPECT_TRUE(found) << c.sprite;
  }
}

TEST(AvatarLayerOrder, TintsOnlySkinAndHair) {
  const characters::AvatarTints tints;
  for (int tone = 0; tone < 4; ++tone)
    for (int colour = 0; colour < 4; ++colour) {
      AvatarLook look = lookWith(0, 14, 0, 0);
      look.skinTone = tone;
      look.avatarHairColour = colour;
      for (const auto& layer : AvatarLayerOrder(look, {}, tints, kHolder)) {
        if (layer.sprite == characters::kHeadSprite)
          EXPECT_EQ(layer.tint, tints.skin(tone));
        else if (layer.sprite == characters::kFrontHairSprite || layer.sprite == characters::kBackHairSprite)
          EXPECT_EQ(layer.tint, tints.hair(colour));
        else
          EXPECT_EQ(layer.tint, engine::kWhite) << layer.sprite;
      }
    }
  // The loop compares the layers with the tint table itself, so these two fixed colours are needed
  // to pin down the table's own values.
  EXPECT_EQ(tints.skin(3), (engine::Colour{116, 69, 61}));
  EXPECT_EQ(tints.hair(static_cast<int>(characters::HairColour::Blonde)), (engine::Colour{216, 192, 120}));
}

TEST(AvatarLayerOrder, ExpressionsChangeOnlyTheEyesAndMouthThatShow) {
  struct Face {
    AvatarExpression flags;
    int eyes, mouth;
  };
  // The flags are given by position. The first changes the eyes to 13 and wins over the second,
  // which asks for eyes 14 and mouth 9. The third asks for mouth 10 but gives way to the second,
  // as the last row shows with 9. The fourth changes only the mouth. With no flag set the look's
  // own eyes 4 and mouth 3 remain.
  const Face faces[] = {
      {{}, 4, 3},
      {{true, false, false, false}, 13, 3},
      {{false, true, false, false}, 14, 9},
      {{true, true, false, false}, 13, 9},
      {{false, false, true, false}, 4, 10},
      {{false, false, false, true}, 4, 9},
      {{false, true, true, false}, 14, 9},
  };
  AvatarLook look = lookWith(4, 0, 0, 0);
  look.avatarMouth = 3;
  for (const auto& f : faces) {
    const std::string layers = order(look, f.flags);
    EXPECT_NE(layers.find("sprite280:" + std::to_string(f.eyes)), std::string::npos) << layers;
    EXPECT_NE(layers.find("sprite281:" + std::to_string(f.mouth)), std::string::npos) << layers;
  }
  // Opaque glasses hide the blink; the mouth still changes.
  look.avatarShades = 4;
  const std::string blinking = order(look, {true, false, true, false});
  // The sprite name alone is searched for, so eyes with any frame would fail the test.
  EXPECT_EQ(blinking.find("sprite280"), std::string::npos);
  EXPECT_NE(blinking.find("sprite281:10"), std::string::npos);
}

TEST(AvatarLayerOrder, ADamagedLookDrawsThePlainFace) {
  // The eye value 13 is a frame that exists, the one used for the blink, yet it isn't a look a
  // character can have, so it too must fall back to 0.
  const AvatarLook damaged{-1, 4, 13, 3, 9, 99, 26, 4, 16, 19};
  EXPECT_EQ(order(damaged), order(AvatarLook{}));
}

// The parts are drawn on one face canvas: at their places, every layer's canvas lands on the head's,
// except raised eyebrows, which sit higher on purpose.
TEST(AvatarLayerOrder, EveryPartLinesUpWithTheHead) {
  const common::SpriteInfo* head = common::findSprite(characters::kHeadSprite);
  ASSERT_NE(head, nullptr);
  // With the unscaled head as holder the offsets are in the sprites' own pixels and can be set
  // against their origins.
  const characters::HolderSize holder{double(head->width), double(head->height)};
  // None of these looks joins eyes other than 0 with opaque glasses, which would keep the eyebrows
  // down and break the simple rule for `raised` below.
  for (const AvatarLook& look : {lookWith(0, 13, 15, 6), lookWith(6, 14, 1, 18), lookWith(8, 21, 0, 0)}) {
    for (const auto& layer : AvatarLayerOrder(look, {}, {}, holder)) {
      const common::SpriteInfo* info = common::findSprite(layer.sprite);
      ASSERT_NE(info, nullptr);
      const bool raised = layer.sprite == characters::kEyebrowSprite && look.avatarEye != 0;
      // Offset minus origin is the canvas's left edge. The head has offset 0, so its edge is at
      // minus its own origin, and the other layers have to land there too, whatever their origins
      // are.
      EXPECT_DOUBLE_EQ(layer.offsetX - info->xorigin, -head->xorigin) << layer.sprite;
      EXPECT_DOUBLE_EQ(layer.offsetY - info->yorigin, -head->yorigin - (raised ? 0.05 * head->height : 0))
          << layer.sprite;
    }
  }
}

// Every look the ranges allow draws each layer at most once, with a frame its sprite really has.
TEST(AvatarLayerOrder, EveryLookAsksOnlyForFramesThatExist) {
  AvatarLook look;
  for (look.avatarEye = 0; look.avatarEye < characters::kEyes; ++look.avatarEye)
    for (look.avatarHair = 0; look.avatarHair < characters::kHairStyles; ++look.avatarHair)
      for (look.avatarShades = 0; look.avatarShades <= characters::kGlasses; ++look.avatarShades)
        for (look.avatarHat = 0; look.avatarHat <= characters::kHats; ++look.avatarHat)
          for (const AvatarExpression& face : {AvatarExpression{}, AvatarExpression{true, true, true, true}}) {
            std::set<std::string_view> seen;
            for (const auto& layer : AvatarLayerOrder(look, face, {}, kHolder)) {
              const common::SpriteInfo* info = common::findSprite(layer.sprite);
              ASSERT_NE(info, nullptr) << layer.sprite;
              // Frames count from 0, so a sprite with 14 frames allows 13 at most. The assertions
              // stop at the first failure; otherwise one bad frame could be reported for thousands
              // of looks.
              ASSERT_LT(layer.frame, info->frames) << layer.sprite;
              // insert reports false for a sprite already in the set, which means the look drew it
              // twice.
              ASSERT_TRUE(seen.insert(layer.sprite).second)
                  << layer.sprite << " twice for hair " << look.avatarHair << " hat " << look.avatarHat;
            }
          }
}

}  // namespace
