/*
 * Drives the options screen with simulated presses, releases and frames, and reads the outcome
 * from the instances in the room and from the shared GlobalState. OptionsScreen holds a running
 * game together with the player's gestures, and the Options fixture inherits it, so a test can
 * work its own screen or build another. A press on a switch or stepper changes a GlobalState
 * field, and the page's pictures reflect that field. Leaving a page checks a location or tile set
 * against maxRankEarned, which is why those values are written with their page already up. The
 * lock functions are also tested without a screen, and the last test carries the choices through
 * to the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/back_action.h"
#include "shell/extensions.h"
#include "shell/options_controls.h"
#include "shell/options_pictures.h"
#include "shell/options_screen.h"
#include "shell/style_select.h"
#include "table/start_game.h"
#include "table/tile.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

// The options screen entered in single play, with the ways a player works it.
struct OptionsScreen {
  ShellWorld s;
  // The game type is set after the game has started, because start-up writes its own values over
  // the global state, and before the room is entered, so that the page is built for single play.
  OptionsScreen() {
    s.startIn("gameTypeSelect");
    s.g().gameType = static_cast<int>(common::GameType::SinglePlayer);
    s.goTo("room_options");
    s.h.frames(1);
  }
  // The page that holds a T must be up when this is called. Fetch the item again after a page turn
  // instead of keeping the reference, since building a page makes new instances.
  template <class T>
  T& item() {
    T* found = s.w().findFirst<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  template <class T>
  void clickOn() {
    T& target = item<T>();
    s.h.click(target.x + 10, target.y + 10);
  }
  // A negative dx drags left and leads to the next tab, a positive one to the tab before. The
  // distance has to exceed 100 pixels to count as a swipe.
  void swipe(double dx) {
    s.h.press(600, 560);
    s.h.release(600 + dx, 560);
  }
  int shownTab() { return shell::selectedPageTab(s.w()); }
  // Goes forward one page per swipe and relies on the wrap to reach a lower tab: from 3 to 2 it
  // passes 4 and 1. The loop ends only on a match, so tab must be from 1 to 4.
  void turnTo(int tab) {
    while (shownTab() != tab) swipe(-150);
  }
};

// Because the fixture is itself an OptionsScreen, the actions that the tables below store as
// functions over OptionsScreen& accept *this as well as a separately built screen.
class Options : public ::testing::Test, public OptionsScreen {};

TEST(OptionLocks, LocationsAndTileSetsOpenAtTheirRanks) {
  struct Case {
    bool location;
    int value;
    int rank;
    bool open;
  };
  // Each locked value is tried at the last rank that keeps it shut and the first that opens it.
  // Location 3 is shut at 5 and open at 6, location 4 opens at 12, and tile sets 3 to 6 open at
  // ranks 3, 5, 7 and 9.
  const Case cases[] = {
      {true, 1, 1, true},    {true, 2, 1, true},   {true, 3, 5, false},  {true, 3, 6, true},
      {true, 4, 11, false},  {true, 4, 12, true},  {false, 1, 1, true},  {false, 2, 1, true},
      {false, 3, 2, false},  {false, 3, 3, true},  {false, 4, 4, false}, {false, 4, 5, true},
      {false, 5, 6, false},  {false, 5, 7, true},  {false, 6, 8, false}, {false, 6, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.location ? "location " : "tile set ") + std::to_string(c.value) + " at rank " +
                 std::to_string(c.rank));
    const shell::PictureFrame picture =
        c.location ? shell::locationPicture(c.value, c.rank) : shell::tileSetPicture(c.value, c.rank);
    const std::string_view lock = c.location ? "spr_unlock12" : "spr_unlockDomino";
    // Comparing two booleans checks both directions at once: a locked value must show the lock
    // sprite and an open one must not.
    EXPECT_EQ(picture.sprite == lock, !c.open);
    if (!c.location) {
      // Badge frame 0 stands for an open set, so a locked set needs a frame other than 0.
      EXPECT_EQ(shell::tileSetBadge(c.value, c.rank).frame != 0, !c.open);
    }
  }
  EXPECT_EQ(shell::locationPicture(3, 1), (shell::PictureFrame{"spr_unlock12", 0}));
  EXPECT_EQ(shell::locationPicture(4, 1), (shell::PictureFrame{"spr_unlock12", 2}));
  EXPECT_EQ(shell::tileSetBadge(6, 1).frame, 4) << "the badge of set 6 names rank 9";
}

TEST_F(Options, TheScreenOpensOnTheSoundPageWithTheFirstTabLit) {
  EXPECT_EQ(shownTab(), 1);
  EXPECT_EQ(s.w().count<shell::obj_ruleParent>(), 4);
  EXPECT_EQ(s.w().count<shell::obj_optParents>(), 6);
  EXPECT_NE(s.w().findFirst<shell::obj_SoundOn>(), nullptr);
  EXPECT_NE(s.w().findFirst<shell::oGameVoiceLbl>(), nullptr);
}

TEST_F(Options, SwipesTurnPagesBeyondOneHundredPixelsAndWrap) {
  struct Case {
    double dx;
    int tab;
  };
  // The swipes build on each other, starting from tab 1. Exactly 100 pixels turns nothing in
  // either direction, while 101 does. The second 101 in a row goes back from tab 1 to tab 4, and
  // the last -101 goes forward from 4 to 1.
  const Case cases[] = {{-100, 1}, {100, 1}, {-101, 2}, {101, 1}, {101, 4}, {-101, 1}};
  for (const Case& c : cases) {
    swipe(c.dx);
    EXPECT_EQ(shownTab(), c.tab) << "swipe " << c.dx;
  }
  swipe(-101);
  EXPECT_NE(s.w().findFirst<shell::obj_MusicOn>(), nullptr) << "tab 2 shows music and the computer level";
  EXPECT_EQ(s.w().findFirst<shell::obj_SoundOn>(), nullptr) << "one page at a time";
}

TEST_F(Options, EachTabBuildsItsPageAndTheLitTabRebuildsWithAClick) {
  clickOn<shell::obj_rule3>();
  EXPECT_EQ(shownTab(), 3);
  EXPECT_NE(s.w().findFirst<shell::object159>(), nullptr);
  EXPECT_EQ(s.w().count<shell::obj_tileUnlockNum>(), 1);
  clickOn<shell::obj_rule4>();
  EXPECT_NE(s.w().findFirst<shell::obj_map>(), nullptr);
  EXPECT_EQ(s.w().findFirst<shell::object159>(), nullptr);

  // A changed id shows that pressing the lit tab built the page anew, and the count of one shows
  // that the old map was removed and not left beneath the new one.
  const engine::InstanceId before = item<shell::obj_map>().id;
  s.h.audio.started.clear();
  clickOn<shell::obj_rule4>();
  EXPECT_NE(item<shell::obj_map>().id, before);
  EXPECT_EQ(s.w().count<shell::obj_map>(), 1);
  EXPECT_FALSE(s.h.audio.started.empty()) << "the click";
}

TEST_F(Options, EachSwitchSetsItsOptionAndLightsItselfAlone) {
  struct Case {
    int tab;
    std::function<void(OptionsScreen&)> pressOn, pressOff;
    int common::GlobalState::*option;
    int on, off;
  };
  // Turns a type into a stored action. The type_identity argument is an empty value whose only use
  // is to carry T, since a function argument cannot be a type, and the captureless lambda inside
  // then clicks on that T in whichever screen it is given.
  auto press = [](auto tag) {
    using T = typename decltype(tag)::type;
    return std::function<void(OptionsScreen&)>([](OptionsScreen& t) { t.clickOn<T>(); });
  };
  const std::vector<Case> cases = {
      {1, press(std::type_identity<shell::obj_SoundOn>{}), press(std::type_identity<shell::obj_SoundOff>{}),
       &common::GlobalState::playSound, 1, 0},
      {1, press(std::type_identity<shell::obj_VoiceOn>{}), press(std::type_identity<shell::obj_VoiceOff>{}),
       &common::GlobalState::playVoice, 1, 0},
      {2, press(std::type_identity<shell::obj_aiHard>{}), press(std::type_identity<shell::obj_aiEasy>{}),
       &common::GlobalState::gameDifficulty, 2, 1},
      {3, press(std::type_identity<shell::obj_TeamOn>{}), press(std::type_identity<shell::obj_teamOff>{}),
       &common::GlobalState::teamPlay, 1, 0},
      {4, press(std::type_identity<shell::obj_randomOn>{}), press(std::type_identity<shell::obj_randomOff>{}),
       &common::GlobalState::randomLocation, 1, 0},
  };
  for (const Case& c : cases) {
    turnTo(c.tab);
    // Off is pressed first so that the On press has something to change. Sound and voice start at
    // 1, for example, and pressing On alone would pass even if it did nothing.
    c.pressOff(*this);
    EXPECT_EQ(s.g().*c.option, c.off) << "tab " << c.tab;
    c.pressOn(*this);
    EXPECT_EQ(s.g().*c.option, c.on) << "tab " << c.tab;
    int lit = 0;
    // A page can hold more than one pair of switches, as sound and voice share tab 1, so only
    // those bound to the option under test are counted. Adding up image_index, which is 1 for a
    // lit switch, must give exactly one.
    s.w().forEach<shell::OptionSwitch>([&](shell::OptionSwitch& sw) {
      if (sw.option != c.option) return;
      EXPECT_EQ(static_cast<int>(sw.image_index), sw.value == c.on ? 1 : 0);
      lit += static_cast<int>(sw.image_index);
    });
    EXPECT_EQ(lit, 1);
  }
}

TEST_F(Options, SwitchesShowTheOptionsAsTheyStandWhenThePageIsBuilt) {
  // The fields are written while tab 1 is still up, so the switches on tab 2 can only take their
  // state from GlobalState when they are built.
  s.g().playMusic = 0;
  s.g().gameDifficulty = 2;
  turnTo(2);
  EXPECT_EQ(item<shell::obj_MusicOff>().image_index, 1);
  EXPECT_EQ(item<shell::obj_MusicOn>().image_index, 0);
  EXPECT_EQ(item<shell::obj_aiHard>().image_index, 1);
}

TEST_F(Options, MusicOnStartsTheMenuTrackAndOffStopsIt) {
  turnTo(2);
  // Music is turned off first, so the On press has to start the track itself instead of finding it
  // already playing.
  clickOn<shell::obj_MusicOff>();
  clickOn<shell::obj_MusicOn>();
  EXPECT_EQ(s.g().musicPlaying, 1);
  EXPECT_TRUE(s.h.audio.isSoundPlaying("Menus"));
  clickOn<shell::obj_MusicOff>();
  EXPECT_EQ(s.g().musicPlaying, 0);
  EXPECT_FALSE(s.h.audio.isSoundPlaying("Menus"));
}

TEST_F(Options, PartnersCannotBeChosenOnline) {
  turnTo(3);
  // The type changes only once the page stands, so it is the press that refuses partners and not
  // the way the page was built.
  s.g().gameType = static_cast<int>(common::GameType::Online);
  clickOn<shell::obj_TeamOn>();
  EXPECT_EQ(s.g().teamPlay, 0);
  EXPECT_EQ(item<shell::obj_TeamOn>().image_index, 0);
}

TEST_F(Options, OnlineOnlyTheRoomsHostKeepsTheSteppersAndTheyNeverStep) {
  auto& hosts = shell::extensions().hostsOnlineRoom;
  // The hook is shared by the whole program, not owned by this world, so it is kept here and put
  // back at the end for the tests that run later.
  const auto saved = hosts;
  s.g().gameType = static_cast<int>(common::GameType::Online);
  // The guest comes first, so its steppers must be gone before the host's are made. The host's
  // round leaves a stepper standing for the press that follows the loop.
  for (const bool host : {false, true}) {
    SCOPED_TRACE(host ? "host" : "guest");
    hosts = [host](engine::World&) { return host; };
    s.w().instance_create<shell::obj_tileInc>(0, 0);
    s.w().instance_create<shell::obj_roomDec>(0, 0);
    s.h.frames(1);
    EXPECT_EQ(s.w().exists<shell::obj_tileInc>(), host);
    EXPECT_EQ(s.w().exists<shell::obj_roomDec>(), host);
  }
  const int tileSet = s.g().tileSet;
  auto& stepper = *s.w().findFirst<shell::obj_tileInc>();
  s.h.click(stepper.x + 10, stepper.y + 10);
  EXPECT_EQ(s.g().tileSet, tileSet) << "online the waiting room's own steppers step";
  hosts = saved;
}

TEST_F(Options, SteppersWrapAroundAndStepOntoLockedValues) {
  struct Case {
    int tab;
    std::function<void(OptionsScreen&)> press;
    int common::GlobalState::*option;
    int from, to;
  };
  const std::vector<Case> cases = {
      {4, [](OptionsScreen& t) { t.clickOn<shell::obj_roomInc>(); }, &common::GlobalState::location, 4, 1},
      {4, [](OptionsScreen& t) { t.clickOn<shell::obj_roomDec>(); }, &common::GlobalState::location, 1, 4},
      {4, [](OptionsScreen& t) { t.clickOn<shell::obj_roomInc>(); }, &common::GlobalState::location, 2, 3},
      {3, [](OptionsScreen& t) { t.clickOn<shell::obj_tileInc>(); }, &common::GlobalState::tileSet, 6, 1},
      {3, [](OptionsScreen& t) { t.clickOn<shell::obj_tileDec>(); }, &common::GlobalState::tileSet, 1, 6},
      {3, [](OptionsScreen& t) { t.clickOn<shell::obj_tileInc>(); }, &common::GlobalState::tileSet, 2, 3},
  };
  for (const Case& c : cases) {
    turnTo(c.tab);
    // The start value is written with the stepper's page up, so no page turn comes between it and
    // the press. Locations run from 1 to 4 and tile sets from 1 to 6. Stepping from 2 to 3 lands
    // on a value that is locked at the starting rank of 1, and the stepper goes there all the
    // same.
    s.g().*c.option = c.from;
    c.press(*this);
    EXPECT_EQ(s.g().*c.option, c.to) << "from " << c.from;
  }
}

TEST_F(Options, TheLockedPictureShowsOnceAStepReachesALockedValue) {
  turnTo(4);
  s.g().location = 2;
  clickOn<shell::obj_roomInc>();
  EXPECT_EQ(item<shell::obj_map>().sprite_index, "spr_unlock12");
  turnTo(3);
  s.g().tileSet = 4;
  // The tile set was written directly and not by a press, so a frame has to run before the picture
  // and its badge can follow it.
  s.h.frames(1);
  EXPECT_EQ(item<shell::object159>().sprite_index, "spr_unlockDomino");
  EXPECT_EQ(item<shell::obj_tileUnlockNum>().image_index, 2) << "rank 5 opens set 4";
}

// Every way off a page puts a locked choice back to 1 and keeps an open one.
TEST_F(Options, ALockedChoiceNeverOutlivesItsPage) {
  struct Way {
    const char* name;
    std::function<void(OptionsScreen&)> leave;
    bool stepsOntoTheLock = false;  // starts on the open value below it
  };
  const std::vector<Way> ways = {
      {"tab", [](OptionsScreen& t) { t.clickOn<shell::obj_rule1>(); }},
      {"swipe", [](OptionsScreen& t) { t.swipe(-200); }},
      {"Back", [](OptionsScreen& t) {
         t.clickOn<shell::obj_backBtn>();
         // The reset is expected within two frames of the press, without waiting to arrive in
         // another room.
         t.s.h.frames(2);
       }},
      // The release lands on the arrow: the step comes first, then the swipe turns the page.
      {"swipe ending on a stepper", [](OptionsScreen& t) {
         auto* inc = t.s.w().findFirst<shell::obj_roomInc>();
         auto* tileInc = t.s.w().findFirst<shell::obj_tileInc>();
         // The two steppers stand on different pages, so one of the lookups is null and the other
         // is used. The cast gives both branches the common base type.
         engine::Instance& arrow = inc ? static_cast<engine::Instance&>(*inc) : *tileInc;
         // The drag runs from 250 to 10 pixels right of the arrow's position, a move of -240,
         // which is beyond the threshold. Starting at 2, the release steps to the locked 3 and the
         // page turn then puts it back to 1. In the opposite order the value would not end at 1.
         t.s.h.press(arrow.x + 250, arrow.y + 10);
         t.s.h.release(arrow.x + 10, arrow.y + 10);
       },
       true},
  };
  struct Choice {
    int tab;
    int common::GlobalState::*option;
    int locked;
  };
  const Choice choices[] = {{4, &common::GlobalState::location, 3}, {3, &common::GlobalState::tileSet, 3}};
  for (const Way& way : ways) {
    for (const Choice& choice : choices) {
      SCOPED_TRACE(std::string(way.name) + " from tab " + std::to_string(choice.tab));
      OptionsScreen fresh;
      // At rank 2 the value 3 is locked for both options, as location 3 needs rank 6 and tile set
      // 3 needs rank 3, while the 2 below it is open.
      fresh.s.g().maxRankEarned = 2;
      fresh.turnTo(choice.tab);
      fresh.s.g().*choice.option = way.stepsOntoTheLock ? choice.locked - 1 : choice.locked;
      fresh.s.h.frames(1);
      way.leave(fresh);
      EXPECT_EQ(fresh.s.g().*choice.option, 1);
    }
  }
}

TEST_F(Options, AnOpenChoiceSurvivesLeavingThePage) {
  // Rank 12 is the lowest that opens both choices: location 4 needs 12 and tile set 6 needs 9.
  s.g().maxRankEarned = 12;
  turnTo(4);
  s.g().location = 4;
  turnTo(3);
  s.g().tileSet = 6;
  clickOn<shell::obj_backBtn>();
  s.h.frames(2);
  EXPECT_EQ(s.g().location, 4);
  EXPECT_EQ(s.g().tileSet, 6);
  EXPECT_EQ(s.g().gameStyle, 0);
}

// The choices made on the options screen are the ones the next match is played with.
TEST(OptionsAndMatch, TheNextMatchPlaysWithTheChosenOptions) {
  ShellWorld s;
  s.startIn("gameTypeSelect");
  s.g().gameType = static_cast<int>(common::GameType::SinglePlayer);
  s.goTo("gameStyleSelect");
  s.h.frames(2);
  // An ASSERT returns from the enclosing function, which must return void. Here that is the
  // lambda, so a failure ends this one click and the test goes on to its next step.
  auto clickOn = [&](auto* target) {
    ASSERT_NE(target, nullptr);
    s.h.click(target->x + 10, target->y + 10);
  };
  auto arrive = [&](const char* room) { ASSERT_TRUE(s.h.until([&] { return s.w().room() == room; }, 400)) << room; };
  clickOn(s.w().findFirst<shell::obj_optionsBtn>());
  arrive("room_options");
  // A page tab ignores presses while a transition runs, so time is left for it to end before the
  // first tab is clicked.
  s.h.frames(40);
  clickOn(s.w().findFirst<shell::obj_rule2>());
  clickOn(s.w().findFirst<shell::obj_aiHard>());
  clickOn(s.w().findFirst<shell::obj_rule3>());
  clickOn(s.w().findFirst<shell::obj_TeamOn>());
  // One step takes the tile set from 1 to 2, and the location step below does the same. Both
  // values are open at rank 1, so leaving their pages does not reset them.
  clickOn(s.w().findFirst<shell::obj_tileInc>());
  clickOn(s.w().findFirst<shell::obj_rule4>());
  clickOn(s.w().findFirst<shell::obj_roomInc>());
  clickOn(s.w().findFirst<shell::obj_backBtn>());
  arrive("gameStyleSelect");
  s.h.frames(40);
  clickOn(s.w().findFirst<shell::obj_gs2>());
  clickOn(s.w().findFirst<shell::obj_tavrinBtn>());
  arrive("room0");
  s.h.frames(2);

  EXPECT_EQ(s.g().gameDifficulty, 2);
  EXPECT_EQ(s.g().teamPlay, 1);
  int tiles = 0;
  s.w().forEach<table::obj_d_parent>([&](table::obj_d_parent& tile) {
    if (tile.isPlaceholder()) return;
    ++tiles;
    EXPECT_EQ(tile.sprite_index, table::tileSprite(2, tile.number)) << "tile set 2";
  });
  // Without this count the sprite check would pass on a table that holds no tiles at all.
  EXPECT_GT(tiles, 0);
  bool secondTableShown = false;
  for (const engine::BackgroundLayer& layer : s.w().roomSetup().backgrounds)
    if (layer.sprite == table::tablePicture(2)) secondTableShown = layer.visible;
  EXPECT_TRUE(secondTableShown);
}

}  // namespace
