/*
 * Checks how a finished game raises a character's rank and how the popup that announces it
 * behaves. In single play script_saveGameResult applies the game to a save slot, promotes by at
 * most one rank, and updates the slot, the globals and the highest rank in the file. Online
 * script_onlineRankUp changes the globals and leaves the file alone. Both open an obj_rankUpPanel,
 * whose tests cover its place, its time limit and how it gets on with other dialogs.
 */
#include "characters/promotion.h"

#include <gtest/gtest.h>

#include "characters/rank_up_panel.h"
#include "characters/save_accesses.h"
#include "characters/save_file.h"
#include "common/settings.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/magnified_view.h"
#include "support/harness.h"

namespace {

using characters::CharRecord;
using characters::obj_rankUpPanel;

class Promotion : public ::testing::Test {
 protected:
  testing_support::Harness h{false};
  engine::World& world = *h.world;

  void SetUp() override {
    // The room needs the magnified view, because tests switch it on to see a promotion switch it
    // off.
    h.rooms.add("room0", [](engine::RoomBuilder& b) { shell::addMagnifiedView(b.setup()); });
    h.start("room0");
  }

  // Fills slot 1, replacing what an earlier call put there, and sets the global rank by hand to
  // match it.
  void createRanked(int rank, int score) {
    CharRecord r;
    r.name = "Ann";
    r.rank = rank;
    r.score = score;
    ASSERT_TRUE(characters::createCharacter(world, 1, r));
    world.globals.rank = rank;
  }
  // Plays a won game in slot 1 and gives the record as it stands after any promotion.
  CharRecord playGame(int points) {
    return characters::script_saveGameResult(world, 1, [&](CharRecord& c) {
      c.wins += 1;
      c.score += points;
    });
  }
  // The save file has to exist, since its contents are used unchecked. A result of -1 means that
  // it holds no maxRank.
  int savedMaxRank() {
    const std::string plain =
        characters::script_crypt(*world.files.read(characters::kSaveFileName), common::settings::kSaveFileKey);
    return static_cast<int>(engine::IniFile::parse(plain).readReal("User", "maxRank", -1));
  }
};

TEST_F(Promotion, OneRankAGameWithTheRestCarriedOver) {
  createRanked(1, 25);
  shell::toggleMagnifiedView(world);
  ASSERT_TRUE(shell::magnifiedViewOn(world));
  // 25 + 65 = 90, and leaving rank 1 costs 30, so 60 carry over. That already covers the 50 for
  // rank 2, yet the second promotion waits for the next game.
  const CharRecord first = playGame(65);
  EXPECT_FALSE(shell::magnifiedViewOn(world));
  EXPECT_EQ(first.rank, 2);
  EXPECT_EQ(first.score, 60);
  EXPECT_EQ(first.wins, 1);
  EXPECT_EQ(world.globals.rank, 2);
  EXPECT_EQ(world.globals.maxRankEarned, 2);
  EXPECT_EQ(savedMaxRank(), 2);
  EXPECT_EQ(world.count<obj_rankUpPanel>(), 1);
  EXPECT_EQ(h.audio.started.back(), "sound_rankUp");

  // 60 + 4 = 64, less the 50 for rank 2, leaves 14.
  const CharRecord second = playGame(4);
  EXPECT_EQ(second.rank, 3);
  EXPECT_EQ(second.score, 14);
  EXPECT_EQ(characters::loadSlot(world, "save1"), second);
}

TEST_F(Promotion, NoPromotionBelowTheThresholdAndNoneAtTheTop) {
  createRanked(1, 0);
  // 29 is one point short of the 30 that rank 1 asks for.
  EXPECT_EQ(playGame(29).rank, 1);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());

  createRanked(11, 4480);
  // 4480 + 20 = 4500, and the 13 left over put the price of rank 12 at 4487.
  const CharRecord top = playGame(20);
  EXPECT_EQ(top.rank, 12);
  EXPECT_EQ(top.score, 13);
  // Clears the popup from reaching rank 12, so the last check can only see a new one.
  world.destroyAll<obj_rankUpPanel>();
  // Rank 12 is the top in single play, so nothing is taken off: 13 + 9000 = 9013.
  const CharRecord beyond = playGame(9000);
  EXPECT_EQ(beyond.rank, 12);
  EXPECT_EQ(beyond.score, 9013);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
}

TEST_F(Promotion, TheHighestRankIsOnlyRaisedWhenPassed) {
  createRanked(3, 80);
  {
    // The inner block ends the bracket before playGame opens the save file again.
    characters::SaveFileBracket save(world);
    save.write().writeReal("User", "maxRank", 7);
  }
  world.globals.maxRankEarned = 7;
  EXPECT_EQ(playGame(5).rank, 4);
  EXPECT_EQ(savedMaxRank(), 7);
  EXPECT_EQ(world.globals.maxRankEarned, 7);
  EXPECT_EQ(world.globals.rank, 4);

  // Even when the global value is behind the file, the file never goes down.
  world.globals.maxRankEarned = 1;
  // Rank 5 is above the global 1 but below the 7 in the file, so the file's own value has to be
  // compared before writing.
  EXPECT_EQ(playGame(200).rank, 5);
  EXPECT_EQ(savedMaxRank(), 7);
}

TEST_F(Promotion, TheTallyLeavesTheFileAloneOnlineAndForAnEmptySlot) {
  // One point short of promotion, so the 10 points of the online game would show at once if they
  // were tallied.
  createRanked(1, 29);
  const std::string before = *world.files.read(characters::kSaveFileName);
  world.globals.gameType = static_cast<int>(common::GameType::Online);
  EXPECT_TRUE(playGame(10).empty());
  world.globals.gameType = static_cast<int>(common::GameType::SinglePlayer);
  EXPECT_TRUE(characters::script_saveGameResult(world, 2, [](CharRecord& c) { c.score += 500; }).empty());
  EXPECT_EQ(*world.files.read(characters::kSaveFileName), before);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
}

TEST_F(Promotion, StatisticsAtTheirCapStillTakeAGame) {
  engine::IniFile ini;
  CharRecord ann;
  ann.name = "Ann";
  ann.rank = 12;
  characters::writeSection(ini, "save1", ann);
  // Both numbers are larger than an int can hold. Reading brings them down to kMaxCount, and
  // adding a game to that must not wrap to a negative value, hence the checks against 0.
  ini.writeReal("save1", "wins", 1e12);
  ini.writeReal("save1", "score", 99999999999);
  // The text goes in without script_crypt and still has to load, or the saved counts would not end
  // at kMaxCount.
  ASSERT_TRUE(world.files.write(characters::kSaveFileName, ini.text()));
  const CharRecord after = playGame(4);
  EXPECT_GT(after.wins, 0);
  EXPECT_GT(after.score, 0);
  const CharRecord saved = characters::loadSlot(world, "save1");
  EXPECT_EQ(saved.wins, characters::kMaxCount);
  EXPECT_EQ(saved.score, characters::kMaxCount);
  EXPECT_EQ(saved.rank, 12);
}

TEST_F(Promotion, OnlineRisesOneRankUpToFourteen) {
  // 12 is where single play stops; online goes on to 13 and 14.
  world.globals.rank = 12;
  world.globals.maxRankEarned = 12;
  shell::toggleMagnifiedView(world);
  characters::script_onlineRankUp(world);
  EXPECT_FALSE(shell::magnifiedViewOn(world));
  EXPECT_EQ(world.globals.rank, 13);
  EXPECT_EQ(world.globals.maxRankEarned, 13);
  h.frames(1);
  EXPECT_TRUE(h.renderer.wrote("RANK: 13#"));
  EXPECT_EQ(world.findFirst<obj_rankUpPanel>()->title, "Elder Lion");

  characters::script_onlineRankUp(world);
  // The popup for rank 14 is removed first, so the next call, which must do nothing, is the only
  // one that could leave one behind.
  world.destroyAll<obj_rankUpPanel>();
  characters::script_onlineRankUp(world);
  EXPECT_EQ(world.globals.rank, 14);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
  EXPECT_FALSE(characters::loadSlot(world, "save1").rank > 1);  // online never writes a slot
  EXPECT_FALSE(world.files.exists(characters::kSaveFileName));
}

TEST_F(Promotion, ThePanelShowsTheRankAndTitleAndLeavesTheLockAlone) {
  world.globals.rank = 5;
  world.globals.pauseEvents = 0;
  // The position passed in does not matter, because the panel centres itself and places its OK
  // button 70% of the way down.
  auto& panel = world.instance_create<obj_rankUpPanel>(0, 0);
  EXPECT_EQ(world.globals.pauseEvents, 0);
  EXPECT_EQ(panel.title, "Talawah");
  EXPECT_EQ(panel.x + panel.panelWidth() / 2, world.roomSetup().width / 2.0);
  const auto* ok = world.findFirst<shell::oOkBtn>();
  ASSERT_NE(ok, nullptr);
  EXPECT_DOUBLE_EQ(ok->y, panel.y + 0.7 * panel.panelHeight());
  h.frames(1);
  EXPECT_TRUE(h.renderer.wrote("Promoted!"));
  // The title is drawn in capitals although the field keeps it as "Talawah".
  EXPECT_TRUE(h.renderer.wrote("RANK: 5#TALAWAH"));
}

TEST_F(Promotion, ThePanelCentresOnTheMenuBackdropWhenThereIsOne) {
  world.globals.rank = 4;
  // The backdrop has to be there before the panel, which takes its place on creation. It sets the
  // horizontal centre only; the vertical one still comes from the room.
  const auto& backdrop = world.instance_create<shell::object33>(35, 74);
  const auto& panel = world.instance_create<obj_rankUpPanel>(0, 0);
  EXPECT_DOUBLE_EQ(panel.x + panel.panelWidth() / 2, backdrop.x + backdrop.width() / 2);
  EXPECT_DOUBLE_EQ(panel.y + panel.panelHeight() / 2, world.roomSetup().height / 2.0);
}

TEST_F(Promotion, ThePanelClosesByItselfAfterAMinuteOrByOk) {
  world.globals.rank = 2;
  world.instance_create<obj_rankUpPanel>(0, 0);
  // Runs to the last frame before the limit, so the single frame after it pins the moment of
  // closing.
  h.frames(characters::kRankUpPanelFrames - 1);
  EXPECT_TRUE(world.exists<obj_rankUpPanel>());
  h.frames(1);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
  EXPECT_FALSE(world.exists<shell::oOkBtn>());

  world.instance_create<obj_rankUpPanel>(0, 0);
  const auto* ok = world.findFirst<shell::oOkBtn>();
  h.click(ok->x, ok->y);
  h.frames(3);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
  EXPECT_FALSE(world.exists<shell::oOkBtn>());
}

TEST_F(Promotion, ANewPromotionReplacesAPopupStillUp) {
  createRanked(1, 29);
  // 29 + 1 reaches 30 exactly and leaves 0, so the 50 points of the next game are again just
  // enough, this time for rank 3.
  playGame(1);
  playGame(50);
  EXPECT_EQ(world.globals.rank, 3);
  ASSERT_EQ(world.count<obj_rankUpPanel>(), 1);
  EXPECT_EQ(world.findFirst<obj_rankUpPanel>()->title, "Amateur");
  EXPECT_EQ(world.count<shell::oOkBtn>(), 1);
}

TEST_F(Promotion, ThePanelsTimeOutLeavesAnotherDialogsButtonsAlone) {
  // The message has to come first: opened second, it would replace the panel, and there would not
  // be two OK buttons.
  shell::openMessage(world, "Changes saved");
  world.globals.rank = 3;
  world.instance_create<obj_rankUpPanel>(0, 0);
  ASSERT_EQ(world.count<shell::oOkBtn>(), 2);
  h.frames(characters::kRankUpPanelFrames);
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
  EXPECT_TRUE(shell::messageOpen(world));
  EXPECT_EQ(world.count<shell::oOkBtn>(), 1);
}

TEST_F(Promotion, AnyDialogOpenerReplacesThePanel) {
  world.globals.rank = 3;
  world.instance_create<obj_rankUpPanel>(0, 0);
  shell::openMessage(world, "Changes saved");
  EXPECT_FALSE(world.exists<obj_rankUpPanel>());
  EXPECT_EQ(world.count<shell::oOkBtn>(), 1);
}

}  // namespace
