/*
 * Checks the avatar object inside a running room: the scale it takes from the room's name, the
 * look it stores and gives back, the layers it draws and the look it starts with. The fixture
 * places one avatar at (300, 200) and the tests read either its fields or the sprites the test
 * renderer recorded. Tests that need a second room or game mode build another harness, so that
 * nothing carries over from the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/avatar_create.h"
#include "characters/avatar_layers.h"
#include "characters/save_accesses.h"
#include "common/sprite_catalog.h"
#include "support/harness.h"

namespace {

using characters::avatarCreate;

class AvatarCreate : public ::testing::Test {
 protected:
  testing_support::Harness h{false};

  // Anything the avatar reads while it is being created has to be set before this call, because
  // starting the room creates it.
  avatarCreate& enter(const std::string& room) {
    h.rooms.add(room, [](engine::RoomBuilder& b) { b.place<avatarCreate>(300, 200); });
    h.start(room);
    return *h.world->findFirst<avatarCreate>();
  }
};

TEST_F(AvatarCreate, TakesEachScreensScaleAndStartsPlain) {
  const std::pair<const char*, double> screens[] = {
      {"room4", 0.55}, {"rankingInfo", 0.41}, {"room_mPlayWait", 0.41}, {"avatar_select", 0.95},
      {"avatar_unlocks", 0.95},
  };
  // The scale is asked for by room name alone, so the table can be checked without entering the
  // five rooms.
  for (const auto& [room, scale] : screens) EXPECT_DOUBLE_EQ(avatarCreate::scaleIn(room), scale) << room;

  const avatarCreate& a = enter("room4");
  EXPECT_DOUBLE_EQ(a.image_xscale, 0.55);
  EXPECT_DOUBLE_EQ(a.image_yscale, 0.55);
  EXPECT_EQ(a.look(), characters::AvatarLook{});
  EXPECT_EQ(a.image_speed, 0);
  EXPECT_EQ(a.redHair, (engine::Colour{213, 131, 57}));
}

TEST_F(AvatarCreate, KeepsTheLookUnderItsOwnNamesWithTheHeadShapeAsItsFrame) {
  avatarCreate& a = enter("room4");
  // The values are given by position: the second, 3, must come back as image_index, the third, 11,
  // as eye_index, the eighth, 1, as hair_colour and the ninth, 12, as shades.
  const characters::AvatarLook look{2, 3, 11, 1, 6, 7, 19, 1, 12, 5};
  a.setLook(look);
  EXPECT_EQ(a.image_index, 3);
  EXPECT_EQ(a.eye_index, 11);
  EXPECT_EQ(a.hair_colour, 1);
  EXPECT_EQ(a.shades, 12);
  EXPECT_EQ(a.look(), look);
}

TEST_F(AvatarCreate, DrawsItsLayersAtItsPositionAndScale) {
  avatarCreate& a = enter("room4");
  a.setLook({1, 2, 6, 0, 4, 3, 14, 2, 10, 0});
  h.frames(1);
  const common::SpriteInfo* head = common::findSprite(characters::kHeadSprite);
  ASSERT_NE(head, nullptr);
  // The holder is the head sprite at the avatar's scale, so the offsets come out in room pixels
  // and can be added to the position without scaling again. The avatar itself is passed as the
  // source of the tints.
  const auto expected = characters::AvatarLayerOrder(a.look(), {}, a,
                                                     {a.image_xscale * head->width, a.image_yscale * head->height});
  const auto& drawn = h.renderer.sprites;
  // Stops here if the counts differ, since the loop indexes both lists together.
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].sprite, expected[i].sprite);
    EXPECT_EQ(drawn[i].frame, expected[i].frame);
    EXPECT_EQ(drawn[i].tint, expected[i].tint);
    EXPECT_DOUBLE_EQ(drawn[i].x, 300 + expected[i].offsetX);
    EXPECT_DOUBLE_EQ(drawn[i].y, 200 + expected[i].offsetY);
    EXPECT_DOUBLE_EQ(drawn[i].xscale, 0.55);
    EXPECT_DOUBLE_EQ(drawn[i].alpha, 1);
  }
}

TEST_F(AvatarCreate, ShowsItsBackdropOnlyOnTheEditorScreens) {
  enter("avatar_select");
  h.frames(1);
  // The first sprite drawn lies behind all the others, so this also checks that the backdrop comes
  // before the face. Its y of 190 is 10 above the avatar's 200.
  const auto& first = h.renderer.sprites.front();
  EXPECT_EQ(first.sprite, characters::kAvatarBackdropSprite);
  EXPECT_DOUBLE_EQ(first.y, 190);
  EXPECT_DOUBLE_EQ(first.xscale, 1.4);
  EXPECT_DOUBLE_EQ(first.alpha, 0.3);

  testing_support::Harness slots{false};
  slots.rooms.add("room4", [](engine::RoomBuilder& b) { b.place<avatarCreate>(300, 200); });
  slots.start("room4");
  slots.frames(1);
  EXPECT_FALSE(slots.renderer.drew(std::string(characters::kAvatarBackdropSprite)));
}

TEST_F(AvatarCreate, OnTheExtrasScreenStartsFromTheActiveCharactersLook) {
  characters::CharRecord saved;
  saved.name = "Rosa";
  saved.avatarEye = 11;
  saved.avatarHair = 21;
  saved.avatarShades = 4;
  saved.avatarHat = 7;
  ASSERT_TRUE(characters::createCharacter(*h.world, 2, saved));
  // Selects the slot just written; without it the avatar would have no active character to copy.
  h.g().charCreate = 2;
  const avatarCreate& single = enter("avatar_unlocks");
  EXPECT_EQ(single.eye_index, 11);
  EXPECT_EQ(single.hair_index, 21);
  EXPECT_EQ(single.shades, 4);
  EXPECT_EQ(single.hat, 7);

  testing_support::Harness online{false};
  online.g().gameType = static_cast<int>(common::GameType::Online);
  saved.avatarHat = 12;
  // Online the look comes from the wire record in the globals. This world has no saved character,
  // and hat 12 differs from the 7 saved above, so the value can only have come from charInfo.
  online.g().charInfo = characters::toWire(saved);
  online.rooms.add("avatar_unlocks", [](engine::RoomBuilder& b) { b.place<avatarCreate>(300, 200); });
  online.start("avatar_unlocks");
  EXPECT_EQ(online.world->findFirst<avatarCreate>()->hat, 12);
}

}  // namespace
