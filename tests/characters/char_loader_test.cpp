/*
 * Checks how a saved or online character reaches the screens that show it. The tests store a
 * character with createCharacter or put its texts in world.globals.charInfo, enter a room, create
 * the object under test and compare its fields. The room counts as well as the game type: online,
 * room4 keeps its slot empty while rankingInfo and avatar_unlocks read charInfo. Globals have to
 * be set before the object is created, because the extras header, and online the avatar too, fill
 * themselves on creation.
 */
#include "characters/char_loader.h"

#include <gtest/gtest.h>

#include "characters/avatar_create.h"
#include "characters/extras_panel.h"
#include "characters/save_accesses.h"
#include "support/harness.h"

namespace {

using characters::CharRecord;
using characters::LoadedCopies;

// One object is both the instance that gets the picture and the copies that get the values, which
// is why the tests pass it twice to script_initCharDsp.
struct SlotPanel : engine::Instance, LoadedCopies {};

CharRecord marcus() {
  CharRecord r;
  r.name = "Marcus";
  r.nation = 28;
  r.avatarEye = 6;
  r.avatarHat = 3;
  r.wins = 12;
  r.score = 20;
  r.rank = 2;
  return r;
}

class Loader : public ::testing::Test {
 protected:
  testing_support::Harness h{false};
  // Initialised from h, so it has to stay declared after it.
  engine::World& world = *h.world;

  void enter(const std::string& room) {
    h.rooms.add(room, [](engine::RoomBuilder&) {});
    h.start(room);
  }
};

TEST_F(Loader, AnEmptySlotShowsTheEmptyPictureAndNothingElse) {
  enter("room4");
  auto& panel = world.instance_create<SlotPanel>(100, 100);
  // A title left over from another character shows that loading an empty slot clears it.
  panel.newRank = "stale";
  EXPECT_FALSE(characters::script_initCharDsp(panel, panel, "save1"));
  EXPECT_EQ(panel.sprite_index, characters::kEmptySlotSprite);
  EXPECT_EQ(panel.name_, "");
  EXPECT_EQ(panel.rank_, 1);
  EXPECT_EQ(panel.newRank, "");
  EXPECT_FALSE(world.exists<characters::avatarCreate>());
}

TEST_F(Loader, AFilledSlotGetsItsPictureOneAvatarAndItsTitles) {
  ASSERT_TRUE(characters::createCharacter(world, 2, marcus()));
  enter("room4");
  auto& panel = world.instance_create<SlotPanel>(100, 100);
  EXPECT_TRUE(characters::script_initCharDsp(panel, panel, "save2"));
  EXPECT_EQ(panel.sprite_index, characters::kFilledSlotSprite);
  EXPECT_EQ(panel.name_, "Marcus");
  EXPECT_EQ(panel.wins_, 12);
  EXPECT_EQ(panel.newRank, "Dishwasher");
  EXPECT_EQ(panel.nextRank, "Amateur");
  // Rank 2 is left at 50 points, so the 20 already scored leave 30 to go.
  EXPECT_EQ(panel.ptsNeeded, 30);
  ASSERT_EQ(world.count<characters::avatarCreate>(), 1);
  EXPECT_EQ(world.findFirst<characters::avatarCreate>()->look(), panel.look());
}

TEST_F(Loader, TheExtrasScreensAvatarTakesTheSavedLook) {
  ASSERT_TRUE(characters::createCharacter(world, 1, marcus()));
  enter("avatar_unlocks");
  auto& avatar = world.instance_create<characters::avatarCreate>(300, 200);
  // The avatar holds no copies of its own here, so the loaded values go to a separate object.
  LoadedCopies copies;
  characters::script_initCharDsp(avatar, copies, "save1");
  EXPECT_EQ(avatar.eye_index, 6);
  EXPECT_EQ(avatar.hat, 3);
}

TEST_F(Loader, OnlineTheSlotsScreenWaitsAndOtherScreensReadCharInfo) {
  world.globals.gameType = static_cast<int>(common::GameType::Online);
  ASSERT_TRUE(characters::createCharacter(world, 1, marcus()));  // never read online
  world.globals.charInfo = characters::toWire(marcus());
  world.globals.charInfo[25] = "0";  // score
  world.globals.charInfo[26] = "1";  // rank
  world.globals.charInfo[4] = "9";   // eyes, unlike the saved character's

  enter("room4");
  auto& panel = world.instance_create<SlotPanel>(100, 100);
  EXPECT_FALSE(characters::script_initCharDsp(panel, panel, "save1"));
  EXPECT_EQ(panel.name_, "");
  EXPECT_EQ(panel.sprite_index, characters::kEmptySlotSprite);

  enter("rankingInfo");
  auto& ranking = world.instance_create<SlotPanel>(0, 0);
  characters::script_initCharDsp(ranking, ranking, "ignored");
  EXPECT_EQ(ranking.name_, "Marcus");
  EXPECT_EQ(ranking.rank_, 1);
  rules::script_rankTitle(ranking.rank_, ranking.score_, ranking);
  EXPECT_EQ(ranking.ptsNeeded, 30);  // as for a score of 0 in single play
  EXPECT_EQ(ranking.avatarEye_, 9);

  enter("avatar_unlocks");
  // No loader call follows: online, the avatar dresses itself from charInfo as it is created.
  const auto& avatar = world.instance_create<characters::avatarCreate>(300, 200);
  EXPECT_EQ(avatar.eye_index, 9);
  EXPECT_EQ(avatar.hat, 3);
  world.globals.charInfo[0] = "Online";
  world.globals.charInfo[1] = "7";
  const auto& header = world.instance_create<characters::obj_extrasPanel>(0, 0);
  EXPECT_EQ(header.name_, "Online");
  EXPECT_EQ(header.nation_, 7);
}

TEST_F(Loader, TheExtrasHeaderSaysWhetherExtrasAreOpen) {
  ASSERT_TRUE(characters::createCharacter(world, 3, marcus()));
  // The header is given no slot name; it finds slot 3 through this global.
  world.globals.charCreate = 3;
  enter("avatar_unlocks");
  struct Case {
    int maxRank;
    std::string_view caption;
    bool refusal;
  };
  // Rank 3 is the last without extras and rank 4 the first with them, so the two cases sit on
  // either side of the boundary.
  for (const Case& c : {Case{3, characters::kNoExtrasCaption, true}, Case{4, characters::kExtrasOpenCaption, false}}) {
    world.globals.maxRankEarned = c.maxRank;
    auto& header = world.instance_create<characters::obj_extrasPanel>(0, 0);
    EXPECT_EQ(header.name_, "Marcus");
    EXPECT_EQ(header.nation_, 28);
    EXPECT_EQ(header.caption, c.caption);
    EXPECT_EQ(header.refusal, c.refusal);
    h.frames(1);
    EXPECT_TRUE(h.renderer.wrote(std::string(c.caption)));
    EXPECT_TRUE(h.renderer.wrote("Marcus"));
    EXPECT_TRUE(h.renderer.drew("spr_jamaica"));
    // Removed so that the next case builds a new header from the new maxRankEarned.
    header.instance_destroy();
  }
}

}  // namespace
