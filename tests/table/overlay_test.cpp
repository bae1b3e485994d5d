/*
 * Exercises the options overlay of a running table: opening and closing it, the freeze it puts on
 * the table, its switches and song buttons, the typed song title and the turn box of the magnified
 * view. Input goes mostly through real clicks, after which frames are run and the globals, the
 * audio log or the renderer's record are read. The central shared value is pauseEvents, which the
 * open overlay holds at 1 and which must be 0 again once the overlay closes or the table is left.
 * Most tests use the fixture's table; two use a simulated match so that the computer seats play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/back_action.h"
#include "shell/cursor_mask.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "table/overlay.h"
#include "table_fixture.h"
#include "tools/sim/table_sim.h"

namespace {

using table_testing::TableRoom;

// Each test starts with a game in progress and the overlay closed. The cursor mask is created as
// well, since it is what recognises the double click that turns the magnified view on.
class Overlay : public ::testing::Test {
 protected:
  TableRoom t;
  void SetUp() override {
    table::installOverlayHooks(table::matchHooks(), shell::extensions());
    t.world().instance_create<shell::obj_cursorMask>(0, 0);
    t.h.until([&] { return t.game().playMatch == 1; }, 600);
  }
  template <class T>
  T& item() {
    T* found = t.world().findFirst<T>();
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a reference.
    EXPECT_NE(found, nullptr);
    return *found;
  }
  template <class T>
  void clickOn() {
    T& target = item<T>();
    // Aims just inside the item, right of and below its position, so it suits only items whose
    // area extends that way.
    t.h.click(target.x + 5, target.y + 5);
  }
  // Opens or closes, depending on the state before the call, so a test has to keep count of its
  // presses. The wait outlasts the closing, which makes the overlay really gone when this returns.
  void optionsButton() {
    clickOn<table::obj_optBtn>();
    t.h.frames(table::kOverlayCloseFrames + 1);
  }
  bool open() { return table::overlayOpen(t.world()); }
};

TEST_F(Overlay, TheButtonOpensBothPanelsFreezesTheTableAndClosesThemAgain) {
  optionsButton();
  ASSERT_TRUE(open());
  EXPECT_EQ(t.g().pauseEvents, 1);
  EXPECT_EQ(t.world().count<shell::obj_optParents>(), 5) << "three switches and two song buttons";
  t.world().forEach<shell::obj_optParents>([](shell::obj_optParents& i) { EXPECT_EQ(i.image_xscale, 0.8); });
  // The renderer's record grows with every frame. Clearing it first leaves one frame's drawing, in
  // order.
  t.h.renderer.sprites.clear();
  t.h.frames(1);
  const auto drawnAt = [&](std::string_view sprite) {
    const auto& drawn = t.h.renderer.sprites;
    return std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.sprite == sprite; }) - drawn.begin();
  };
  // A later place in the record means drawn later, and so on top.
  EXPECT_GT(drawnAt("spr_tableOptBtn"), drawnAt("spr_overlayRight")) << "the button that closes it stands over the veil";

  optionsButton();
  EXPECT_FALSE(open());
  EXPECT_EQ(t.g().pauseEvents, 0);
  EXPECT_EQ(t.world().count<shell::obj_optParents>(), 0);
}

// The button is not seen in the magnified view, where a press lands on the table under it; an overlay
// opened while the view is on still switches it off.
TEST_F(Overlay, OpeningSwitchesTheMagnifiedViewOff) {
  shell::toggleMagnifiedView(t.world());
  // Created directly rather than by the button, since in the magnified view a press would not
  // reach the button.
  t.world().instance_create<table::obj_gameOptions>(0, 0);
  EXPECT_FALSE(shell::magnifiedViewOn(t.world()));
}

// Two quick presses on the button open and close the overlay and never zoom the table.
TEST_F(Overlay, PressesOnTheButtonNeverCountTowardsADoubleClick) {
  for (int i = 0; i < 3; ++i) {
    clickOn<table::obj_optBtn>();
    t.h.frames(table::kOverlayCloseFrames + 1);
    // Presses one and three open the overlay, press two closes it.
    EXPECT_EQ(open(), i % 2 == 0);
    EXPECT_FALSE(shell::magnifiedViewOn(t.world()));
  }
}

TEST_F(Overlay, ADialogOrTheLockKeepsItAsItIs) {
  struct Case {
    bool openFirst;
    bool dialog;
    bool lock;
    bool openAfter;
  };
  // A dialog blocks the button both ways, but the lock blocks only opening. The open overlay
  // itself holds pauseEvents at 1, so if that value also stopped closing, the overlay could never
  // be closed. That is why the last row ends closed.
  const Case cases[] = {
      {false, true, false, false}, {true, true, false, true}, {false, false, true, false}, {true, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.openFirst ? "open" : "closed") + (c.dialog ? ", a dialog" : ", locked"));
    // A room of its own for each row, because a dialog or a lock left by one row would spoil the
    // next.
    TableRoom fresh;
    fresh.h.until([&] { return fresh.game().playMatch == 1; }, 600);
    auto* button = fresh.world().findFirst<table::obj_optBtn>();
    if (c.openFirst) {
      fresh.h.click(button->x + 5, button->y + 5);
      fresh.h.frames(1);
    }
    if (c.dialog) shell::openMessage(fresh.world(), "Hello");
    if (c.lock) fresh.g().pauseEvents = 1;
    // Drops the sounds of the first press, so what is found below comes from the press being
    // tested.
    fresh.h.audio.started.clear();
    fresh.h.click(button->x + 5, button->y + 5);
    fresh.h.frames(table::kOverlayCloseFrames + 1);
    EXPECT_EQ(table::overlayOpen(fresh.world()), c.openAfter);
    EXPECT_FALSE(fresh.h.audio.started.empty()) << "the click plays in every case";
  }
}

// A dialog that comes and goes over the open overlay leaves the table frozen beneath it.
// Beneath the open overlay the computer seats play on, while the table's own controls stay frozen: a
// double click on the felt, which opens the magnified view once the overlay is closed, does nothing.
TEST(OverlayOverAMatch, TheMatchGoesOnWhileTheTableIgnoresPresses) {
  testing_support::Harness h;
  sim::startTable(*h.world, sim::Options{});
  engine::World& w = *h.world;
  w.instance_create<shell::obj_cursorMask>(0, 0);
  // The controller is looked up on each call and tested for null first, as it may not exist yet
  // while the room is starting.
  const auto playing = [&] { return table::controller(w) && table::controller(w)->playMatch == 1; };
  // Waits for a turn other than seat 1's. Only then does the turn reaching seat 1 later prove that
  // play went on beneath the overlay.
  ASSERT_TRUE(h.until([&] { return playing() && w.globals.turn != 1 && w.globals.pauseEvents == 0; }, 2000));
  const auto* button = w.findFirst<table::obj_optBtn>();
  h.click(button->x + 5, button->y + 5);
  ASSERT_TRUE(table::overlayOpen(w));

  EXPECT_TRUE(h.until([&] { return w.globals.turn == 1; }, 2000)) << "the computer seats play on";
  const auto doubleClickOnTheFelt = [&] {
    h.click(500, 300);
    h.click(500, 300);
    // Lets the double-click time run out, so that a later click cannot pair up with the last one
    // here.
    h.frames(shell::obj_cursorMask::kDoubleClickFrames + 1);
  };
  doubleClickOnTheFelt();
  EXPECT_FALSE(shell::magnifiedViewOn(w));
  EXPECT_EQ(w.globals.turn, 1) << "seat 1 still has its turn";

  h.click(button->x + 5, button->y + 5);
  h.frames(table::kOverlayCloseFrames + 1);
  ASSERT_FALSE(table::overlayOpen(w));
  // The counter-check: the same two clicks now zoom, so it was the overlay that stopped them
  // before and not a wrong position or timing.
  doubleClickOnTheFelt();
  EXPECT_TRUE(shell::magnifiedViewOn(w)) << "the same double click once the overlay is closed";
}

// The back key asks to leave over the open overlay; Yes goes to the style choice with nothing frozen.
TEST(OverlayOverAMatch, LeavingByTheBackKeyWithTheOverlayOpenLeavesNothingFrozen) {
  testing_support::Harness h;
  sim::startTable(*h.world, sim::Options{});
  engine::World& w = *h.world;
  const auto playing = [&] { return table::controller(w) && table::controller(w)->playMatch == 1; };
  ASSERT_TRUE(h.until([&] { return playing() && w.globals.pauseEvents == 0; }, 2000));
  const auto* button = w.findFirst<table::obj_optBtn>();
  h.click(button->x + 5, button->y + 5);
  ASSERT_TRUE(table::overlayOpen(w));
  // The question opens on top of the overlay, so two things now want the table frozen. Yes leaves
  // the room without closing the overlay by its button.
  shell::script_backBtnPressed(w);
  h.frames(1);
  const auto* yes = w.findFirst<shell::oYesBtn>();
  ASSERT_NE(yes, nullptr);
  h.click(yes->x + 5, yes->y + 5);
  ASSERT_TRUE(h.until([&] { return w.room() == "gameStyleSelect"; }, 200));
  h.frames(2);
  // pauseEvents is a global and outlives the room. A 1 carried over would freeze the style choice.
  EXPECT_EQ(w.globals.pauseEvents, 0);
}

// Closing a dialog normally releases the table, but here the overlay still needs it frozen. Only
// the second press on the options button brings pauseEvents back to 0.
TEST_F(Overlay, ADialogClosingOverTheOverlayKeepsTheTableFrozen) {
  optionsButton();
  shell::openMessage(t.world(), "Hello");
  shell::closeDialogs(t.world());
  t.h.frames(1);
  EXPECT_EQ(t.g().pauseEvents, 1);
  optionsButton();
  EXPECT_EQ(t.g().pauseEvents, 0);
}

TEST_F(Overlay, TheLeftPanelNamesTheStyleAndTheMode) {
  struct Case {
    common::GameStyle style;
    int teamPlay;
    const char* styleText;
    const char* modeText;
  };
  const Case cases[] = {{common::GameStyle::Tavrin, 1, "Tavrin", "Partner"},
                        {common::GameStyle::StraightSix, 0, "Straight Six", "Cut Throat"},
                        {common::GameStyle::QuickGame, 0, "Quick Game", "Cut Throat"},
                        {common::GameStyle::FiveHundred, 1, "500", "Partner"},
                        {common::GameStyle::TwoFifty, 0, "250", "Cut Throat"}};
  // The overlay is opened after the style is set and closed again at the end of each round, so
  // every round starts closed and its texts are made for the new style.
  for (const Case& c : cases) {
    t.g().gameStyle = static_cast<int>(c.style);
    t.g().teamPlay = c.teamPlay;
    optionsButton();
    EXPECT_EQ(item<table::obj_gameOptions>().styleText, c.styleText);
    EXPECT_EQ(item<table::obj_gameOptions>().partnerText, c.modeText);
    optionsButton();
  }
}

// The panels' captions and the turn caption are the same lettering, so they are set in one face at one
// size.
TEST_F(Overlay, ItsCaptionsTakeTheFaceAndSizeOfTheTurnCaption) {
  t.g().gameStyle = static_cast<int>(common::GameStyle::Tavrin);
  t.g().teamPlay = 1;
  t.g().turn = 1;
  optionsButton();
  t.h.renderer.texts.clear();
  t.h.frames(1);
  // Finds a text by its beginning, because "Turn: " is followed by more that depends on whose turn
  // it is. The face and size come back as a pair, so one comparison covers both.
  const auto lettering = [&](const std::string& text) {
    for (const auto& d : t.h.renderer.texts)
      if (d.text.starts_with(text)) return std::pair{d.font, d.scale};
    ADD_FAILURE() << "no " << text;
    return std::pair{std::string(), 0.0};
  };
  const auto turn = lettering("Turn: ");
  for (const char* caption : {"Tavrin", "Partner", "Now Playing"}) EXPECT_EQ(lettering(caption), turn) << caption;
}

// One option starts on and the other off, so a click is seen to work in both directions. Image 1
// stands for on and 0 for off, and it has to follow the option at once.
TEST_F(Overlay, TheSoundAndVoiceSwitchesTurnTheirOptionOver) {
  t.g().playVoice = 0;
  optionsButton();
  EXPECT_EQ(item<table::obj_SoundOnGR>().image_index, 1);
  EXPECT_EQ(item<table::obj_VoiceOnGR>().image_index, 0);
  clickOn<table::obj_SoundOnGR>();
  clickOn<table::obj_VoiceOnGR>();
  EXPECT_EQ(t.g().playSound, 0);
  EXPECT_EQ(t.g().playVoice, 1);
  EXPECT_EQ(item<table::obj_SoundOnGR>().image_index, 0);
  clickOn<table::obj_SoundOnGR>();
  EXPECT_EQ(t.g().playSound, 1);
}

TEST_F(Overlay, MusicOffAndOnAgainRestartsTheSameSong) {
  t.g().currentSong = 3;
  // Starts song 3, so that there is something for the switch to stop. currentSong keeps its number
  // while the music is off, which is how the same song comes back.
  shell::script_ChangeMusic(t.world());
  optionsButton();
  clickOn<table::obj_MusicOnGR>();
  EXPECT_EQ(t.g().playMusic, 0);
  EXPECT_FALSE(t.h.audio.isSoundPlaying("GameRoom3"));
  t.h.audio.started.clear();
  clickOn<table::obj_MusicOnGR>();
  EXPECT_EQ(t.g().playMusic, 1);
  ASSERT_FALSE(t.h.audio.started.empty());
  EXPECT_EQ(t.h.audio.started.back(), "GameRoom3");
}

TEST_F(Overlay, MusicSwitchedOnForTheFirstTimeDrawsASong) {
  shell::script_StopMusic(t.world());
  t.g().playMusic = 0;
  // 0 means no song has been chosen yet. The song drawn is not fixed, so only its number being at
  // least 1 and the matching track playing are checked.
  t.g().currentSong = 0;
  optionsButton();
  clickOn<table::obj_MusicOnGR>();
  EXPECT_GE(t.g().currentSong, 1);
  EXPECT_TRUE(t.h.audio.isSoundPlaying("GameRoom" + std::to_string(t.g().currentSong)));
}

TEST_F(Overlay, TheSongButtonsStepAndWrapOnlyWhileMusicPlaysInAGame) {
  struct Case {
    bool next;
    int from;
    int music;
    int playMatch;
    int to;
  };
  // Six songs are numbered from 1, so next after 6 is 1 and previous before 1 is 6. The last two
  // rows would step from 2 to 3 but must stay, once because the music is off and once because no
  // game is being played.
  const Case cases[] = {{true, 6, 1, 1, 1}, {false, 1, 1, 1, 6}, {true, 2, 1, 1, 3},
                        {true, 2, 0, 1, 2}, {true, 2, 1, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.next ? "next" : "previous") + " from " + std::to_string(c.from));
    t.g().currentSong = c.from;
    t.g().playMusic = c.music;
    t.game().playMatch = c.playMatch;
    optionsButton();
    if (c.next) clickOn<table::obj_NextSong>();
    else clickOn<table::obj_PrevSong>();
    EXPECT_EQ(t.g().currentSong, c.to);
    // A step keeps the song buttons inert for a while. Without this wait the next row's click
    // could be ignored and its song would not change.
    t.h.frames(200);
    optionsButton();
  }
}

TEST_F(Overlay, BothSongButtonsRestUntilTheNewSongPlays) {
  t.g().currentSong = 2;
  shell::script_ChangeMusic(t.world());
  optionsButton();
  clickOn<table::obj_NextSong>();
  // The step to song 3 is counted at once, while the track itself starts only after the noise.
  // waitForEffect is 1 during that time and goes back to 0 when both buttons work again.
  ASSERT_EQ(item<table::obj_NextSong>().waitForEffect, 1);
  clickOn<table::obj_PrevSong>();
  clickOn<table::obj_NextSong>();
  EXPECT_EQ(t.g().currentSong, 3) << "inert while the radio noise plays";
  ASSERT_TRUE(t.h.until([&] { return item<table::obj_NextSong>().waitForEffect == 0; }, 200));
  EXPECT_TRUE(t.h.audio.isSoundPlaying("GameRoom3"));
  clickOn<table::obj_PrevSong>();
  EXPECT_EQ(t.g().currentSong, 2);
}

TEST_F(Overlay, TheTitleIsEmptyBeforeAnySongAndTypesOnceOpen) {
  t.g().currentSong = 0;
  optionsButton();
  t.h.frames(30);
  EXPECT_EQ(item<table::obj_gameOptions2>().title.shown(), "");
  t.g().currentSong = 1;
  // Time for twelve letters, which is also the most the title shows at once; hence the first
  // twelve of the title are expected.
  t.h.frames(12 * table::kFramesPerLetter);
  EXPECT_EQ(item<table::obj_gameOptions2>().title.shown(), table::songTitle(1).substr(0, 12));
}

TEST(OverlayTitle, ShortTitlesTypeWholeAndLongOnesScrollToTheirLastTwelve) {
  struct Case {
    std::string title;
    int frames;
    std::string shown;
  };
  // A letter takes ten frames and shows on the first of them, so frame 10 still gives "R" and
  // frame 11 "Ru". Longer titles fill twelve places by frame 120, stand still through 130, then
  // move one letter per step: "Domino Calypso" has fourteen letters and needs two moves, reached
  // by frame 150.
  const Case cases[] = {
      {"Rum Shop", 1, "R"},          {"Rum Shop", 10, "R"},           {"Rum Shop", 11, "Ru"},
      {"Rum Shop", 200, "Rum Shop"}, {"Domino Calypso", 120, "Domino Calyp"},
      {"Domino Calypso", 130, "Domino Calyp"}, {"Domino Calypso", 140, "omino Calyps"},
      {"Domino Calypso", 150, "mino Calypso"}, {"Domino Calypso", 400, "mino Calypso"},
  };
  for (const Case& c : cases) {
    table::TitleTyping typing;
    for (int f = 0; f < c.frames; ++f) typing.step(c.title);
    EXPECT_EQ(typing.shown(), c.shown) << c.title << " after " << c.frames;
  }
}

TEST(OverlayTitle, TheEndIsSignalledOnceAndARestartOrANewTitleTypesFromNothing) {
  table::TitleTyping typing;
  int ends = 0, endFrame = 0;
  for (int f = 1; f <= 300; ++f)
    if (typing.step("Harbour Skank")) ++ends, endFrame = f;
  EXPECT_EQ(ends, 1);
  // "Harbour Skank" has thirteen letters: twelve steps of typing, one standing still and one move
  // make fourteen, and the signal comes on the next frame.
  EXPECT_EQ(endFrame, 14 * table::kFramesPerLetter + 1);
  typing.restart();
  typing.step("Harbour Skank");
  EXPECT_EQ(typing.shown(), "H");
  for (int f = 0; f < 150; ++f) typing.step("Harbour Skank");
  // A different title passed to step is enough to start over; restart is not called here.
  typing.step("Sunset Bossa");
  EXPECT_EQ(typing.shown(), "S");
}

TEST_F(Overlay, TheTypingStartsAgainASecondAfterItEnds) {
  t.g().currentSong = 5;  // "Sunset Bossa", twelve letters
  optionsButton();
  auto& panel = item<table::obj_gameOptions2>();
  ASSERT_TRUE(t.h.until([&] { return panel.title.resetString == 1; }, 400));
  // One frame short of a second the whole title must still stand. Two frames later it has been
  // cleared, and the first letter may already be back, hence at most one.
  t.h.frames(common::kFrameRate - 1);
  EXPECT_EQ(panel.title.shown(), "Sunset Bossa");
  t.h.frames(2);
  EXPECT_LE(panel.title.shown().size(), 1u);
}

TEST_F(Overlay, TheMagnifiedTurnBoxShowsOnlyInTheMagnifiedViewDuringAGame) {
  t.world().instance_create<table::obj_magnifyTurn>(0, 0);
  // Counts the boxes of a single fresh frame; each call clears the record and runs that frame
  // itself.
  auto boxes = [&] {
    t.h.renderer.sprites.clear();
    t.h.frames(1);
    int n = 0;
    for (const auto& s : t.h.renderer.sprites)
      if (s.sprite == "spr_turnBox" && s.xscale == 0.3) ++n;
    return n;
  };
  t.g().turn = 2;
  EXPECT_EQ(boxes(), 0);
  shell::toggleMagnifiedView(t.world());
  EXPECT_EQ(boxes(), 1) << "in the magnified view alone";
  t.game().playMatch = 0;
  EXPECT_EQ(boxes(), 0);
}

TEST(OverlayTurnBox, EachSeatHasItsPlaceAndAngle) {
  struct Case {
    int seat;
    table::TurnBoxPlace place;
  };
  // Seats 1 and 3 share an x and stand unturned at the bottom and top, while seats 2 and 4 share a
  // y at the right and left and are turned by 270.
  const Case cases[] = {{1, {197, 284, 0}}, {2, {575, 62, 270}}, {3, {197, 5, 0}}, {4, {17, 62, 270}}};
  for (const Case& c : cases) {
    const table::TurnBoxPlace p = table::magnifiedTurnBox(c.seat);
    EXPECT_EQ(p.x, c.place.x);
    EXPECT_EQ(p.y, c.place.y);
    EXPECT_EQ(p.angle, c.place.angle);
  }
}

}  // namespace
