#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms.h"
#include "shell/magnified_view.h"
#include "support/harness.h"
#include "table/controls_tutorial.h"
#include "table/controls_tutorial_figures.h"
#include "table/controls_tutorial_paths.h"
#include "table/controls_tutorial_pieces.h"
#include "table/pop_text.h"
#include "table/seats.h"

namespace {

using table::oControlsManager;

constexpr const char* kDragCaption = "Drag a domino to the + icon to play";
constexpr const char* kTurnCaption = "These display the current players turn";
constexpr const char* kTapCaption =
    "Tap a players avatar to see their wins/pts#(Double tap in multiplayer to view full stats)";

// One change of what the tutorial shows: the frame it came on and the table caption then.
struct Moment {
  long frame;
  std::string caption;
  bool magnified;
};

class ControlsTutorial : public ::testing::Test {
 protected:
  testing_support::Harness h;
  engine::World& w = *h.world;

  void enter() {
    h.start("room_controls");
  }
  // The three captions share one place; the script keeps at most one of them.
  std::string caption() {
    std::vector<std::string> shown;
    for (const std::string* text : {&w.findFirst<oControlsManager>()->text2, &w.findFirst<table::oControlsDomHand1>()->text,
                                    &w.findFirst<table::oControlsP2>()->text})
      if (!text->empty()) shown.push_back(*text);
    EXPECT_LE(shown.size(), 1u);
    return shown.empty() ? std::string{} : shown.front();
  }
  // Every change of caption or of the magnified view over `frames` frames.
  std::vector<Moment> watch(int frames) {
    std::vector<Moment> moments{{w.frameCount(), caption(), shell::magnifiedViewOn(w)}};
    for (int i = 0; i < frames; ++i) {
      h.frames(1);
      const Moment now{w.frameCount(), caption(), shell::magnifiedViewOn(w)};
      if (now.caption != moments.back().caption || now.magnified != moments.back().magnified) moments.push_back(now);
    }
    return moments;
  }
  static std::vector<std::string> captions(const std::vector<Moment>& moments) {
    std::vector<std::string> out;
    for (const Moment& m : moments)
      if (!m.caption.empty() && (out.empty() || out.back() != m.caption)) out.push_back(m.caption);
    return out;
  }
  // Frames from the magnified view going off to the double six's caption coming back.
  static long restartDelay(const std::vector<Moment>& moments) {
    long off = -1;
    for (std::size_t k = 1; k < moments.size(); ++k) {
      if (moments[k - 1].magnified && !moments[k].magnified) off = moments[k].frame;
      if (off >= 0 && moments[k].caption == table::kDoubleSixCaption) return moments[k].frame - off;
    }
    return -1;
  }
  // One whole round takes under 20 seconds, whatever the paths' lengths.
  static constexpr int kRound = 20 * 60;
};

TEST_F(ControlsTutorial, CaptionsFollowTheScriptRoundAndRoundWithoutTheF1HintWhereF1DoesNothing) {
  h.platform.kindNow = common::PlatformKind::Android;
  enter();
  EXPECT_EQ(w.findFirst<table::oControlsTurnMsg>()->msg, "Turn: Player 4");
  const std::vector<Moment> moments = watch(2 * kRound);
  const std::vector<std::string> round{table::kDoubleSixCaption, kDragCaption, kTurnCaption, kTapCaption,
                                       table::kZoomCaption};
  std::vector<std::string> twice = round;
  twice.insert(twice.end(), round.begin(), round.end());
  const std::vector<std::string> seen = captions(moments);
  ASSERT_GE(seen.size(), twice.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + twice.size()), twice);
  EXPECT_EQ(restartDelay(moments), 30);
}

// The script's own clock: every wait it states, and the paths taking the frames their lengths give. A
// piece that a timer sets off makes its first move in that frame, so it arrives a frame sooner; the way
// back sets off on arrival, after that frame's moves.
TEST_F(ControlsTutorial, EachStepStartsWhenTheWaitBeforeItEnds) {
  using table::pathFrames;
  struct Step {
    int wait;  // frames since the step before
    std::string caption;
    std::string turn;
    bool bubble;
    bool magnified;
  };
  const int lead = pathFrames(table::DoubleSixLeadPath()) - 1;
  const int out = pathFrames(table::HandTilePlayPath()) - 1, back = pathFrames(table::path_playDominoReverse());
  const std::vector<Step> round{
      {60 + lead, "", "Turn: Player 1", false, false},
      {60, kDragCaption, "Turn: Player 1", false, false},
      {out + back, "", "Turn: Player 1", false, false},
      {60, kTurnCaption, "Turn: Player 2", false, false},
      {120, "", "Turn: Player 2", false, false},
      {60, kTapCaption, "Turn: Player 2", false, false},
      {30, kTapCaption, "Turn: Player 2", true, false},
      {120, "", "Turn: Player 2", false, false},
      {60, table::kZoomCaption, "Turn: Player 2", false, false},
      {60, "", "Turn: Player 2", false, true},
      {60, "", "Turn: Player 2", false, false},
      {30, table::kDoubleSixCaption, "Turn: Player 4", false, false},
  };
  h.platform.kindNow = common::PlatformKind::Android;  // a round without the F1 hint
  enter();
  auto& box = *w.findFirst<table::oControlsTurnMsg>();
  auto& figure = *w.findFirst<table::oControlsP2>();
  auto now = [&] {
    return Step{0, caption(), box.msg, figure.show_stats == 1, shell::magnifiedViewOn(w)};
  };
  auto same = [](const Step& a, const Step& b) {
    return a.caption == b.caption && a.turn == b.turn && a.bubble == b.bubble && a.magnified == b.magnified;
  };
  for (int lap = 0; lap < 2; ++lap) {
    for (const Step& expected : round) {
      const Step before = now();
      int waited = 0;
      while (same(now(), before) && waited <= expected.wait) {
        h.frames(1);
        ++waited;
      }
      const Step seen = now();
      EXPECT_EQ(waited, expected.wait) << "lap " << lap << ", before " << seen.caption << " / " << seen.turn;
      EXPECT_TRUE(same(seen, expected)) << "lap " << lap << ": " << seen.caption << " / " << seen.turn;
      // The bubble takes the figure's place with its tag and its one line.
      EXPECT_EQ(h.renderer.drew("spr_0wins") && h.renderer.wrote("Player 2") && h.renderer.wrote("0 Wins"),
                expected.bubble);
    }
  }
}

// The hint shows for two seconds before the next round on exactly the kinds on which F1 switches the
// window to full screen and back.
TEST(ControlsTutorialF1, TheHintShowsWhereverTheKeyWorks) {
  using common::PlatformKind;
  for (const PlatformKind kind : {PlatformKind::Windows, PlatformKind::Linux, PlatformKind::MacOs,
                                  PlatformKind::Android, PlatformKind::Ios, PlatformKind::Windows8}) {
    SCOPED_TRACE(static_cast<int>(kind));
    testing_support::Harness h;
    h.platform.kindNow = kind;
    h.start(game::kFirstRoom);
    h.world->room_goto("room_controls");
    h.frames(1);
    h.key(engine::Key::F1);
    const bool keyWorks = h.platform.fullscreen;
    const auto* manager = h.world->findFirst<oControlsManager>();
    ASSERT_NE(manager, nullptr);
    bool hintShown = false, wasMagnified = false;
    long offAt = -1, restartedAfter = -1;
    for (int i = 0; i < 20 * 60 && restartedAfter < 0; ++i) {
      h.frames(1);
      hintShown = hintShown || manager->text2 == table::kFullScreenCaption;
      const bool magnified = shell::magnifiedViewOn(*h.world);
      if (wasMagnified && !magnified) offAt = h.world->frameCount();
      if (offAt >= 0 && manager->text2 == table::kDoubleSixCaption) restartedAfter = h.world->frameCount() - offAt;
      wasMagnified = magnified;
    }
    EXPECT_EQ(hintShown, keyWorks);
    EXPECT_EQ(restartedAfter, keyWorks ? 30 + 120 + 30 : 30);
  }
}

// The title, the turn box and the table caption share the table's lettering of that size: the turn box
// reads as the table's own.
TEST_F(ControlsTutorial, ItsCaptionsAreLetteredAsTheTablesCaptionsOfTheirSize) {
  enter();
  h.frames(1);
  const engine::TextDraw table = table::popText(25, "", 0, 0);
  for (const char* text : {"Game Controls", "Turn: Player 4", table::kDoubleSixCaption}) {
    bool found = false;
    for (const auto& d : h.renderer.texts)
      if (d.text == text) {
        found = true;
        EXPECT_EQ(d.font, table.font) << text;
        EXPECT_DOUBLE_EQ(d.scale, table.scale) << text;
      }
    EXPECT_TRUE(found) << text;
  }
}

TEST_F(ControlsTutorial, TheMagnifiedViewAndItsTurnBoxShowForOneSecondARound) {
  enter();
  long on = -1, seconds = 0;
  int turnBoxFramesWhileOff = 0;
  for (int i = 0; i < kRound; ++i) {
    h.frames(1);
    const bool magnified = shell::magnifiedViewOn(w);
    bool magTurnDrawn = false;
    for (const auto& d : h.renderer.sprites)
      if (d.sprite == "spr_turnBox" && d.x == 792 && d.y == 286) magTurnDrawn = true;
    if (magTurnDrawn && !magnified) ++turnBoxFramesWhileOff;
    if (magnified && on < 0) on = w.frameCount();
    if (!magnified && on >= 0) {
      seconds = w.frameCount() - on;
      break;
    }
  }
  EXPECT_EQ(seconds, 60);
  EXPECT_EQ(turnBoxFramesWhileOff, 0);
}

TEST_F(ControlsTutorial, ATapLeavesAtOnceAndComingBackStartsFromTheTop) {
  enter();
  ASSERT_TRUE(h.until([&] { return caption() == kTurnCaption; }, kRound));
  h.click(600, 400);
  EXPECT_EQ(h.audio.started.back(), "sound_btnClick1");
  ASSERT_TRUE(h.until([&] { return w.room() == "room_rules"; }, 5));
  w.room_goto("room_controls");
  h.frames(1);
  EXPECT_EQ(caption(), table::kDoubleSixCaption);
  EXPECT_EQ(w.findFirst<table::oControlsTurnMsg>()->msg, "Turn: Player 4");
  const auto* tile = w.findFirst<table::oControlsDouble6>();
  EXPECT_EQ(tile->image_index, 0);
  EXPECT_FALSE(w.findFirst<table::oControlsEndTarget>()->visible);
  EXPECT_FALSE(shell::magnifiedViewOn(w));
}

// With shader transitions a tap leaves by the circle fade; while one still runs, the tap is refused and
// the show goes on.
TEST_F(ControlsTutorial, ATapLeavesByTheCircleFadeUnlessATransitionRuns) {
  h.start("SplashRoom");  // as the game starts, with the transitions' controller
  w.room_goto("room_controls");
  h.frames(1);
  w.globals.shaderEnabled = 1;
  w.globals.CurrentTransition = static_cast<int>(common::TransitionKind::CircleReverse);
  h.click(600, 400);
  h.frames(2);
  EXPECT_EQ(w.room(), "room_controls");
  EXPECT_EQ(caption(), table::kDoubleSixCaption);
  w.globals.CurrentTransition = 0;
  h.click(600, 400);
  ASSERT_TRUE(h.until([&] { return w.room() == "room_rules"; }, 5));
  EXPECT_EQ(w.globals.CurrentTransition, static_cast<int>(common::TransitionKind::CircleFade));
}

TEST_F(ControlsTutorial, TheFiguresAreNoSeatsAndBlinkOnTheirOwnTimer) {
  enter();
  EXPECT_FALSE(w.exists<table::obj_player_parent>());
  ASSERT_EQ(w.count<table::ControlsFigure>(), 3);
  w.forEach<table::ControlsFigure>([](table::ControlsFigure& f) {
    EXPECT_EQ(f.look.avatarShades, 0);
    EXPECT_EQ(f.look.avatarHat, 0);
    const int wait = f.alarmValue(table::ControlsFigure::kBlinkTimer);
    EXPECT_GE(wait, 4 * 60);
    EXPECT_LE(wait, 7 * 60);
  });
  auto& figure = *w.findFirst<table::oControlsP2>();
  ASSERT_TRUE(h.until([&] { return figure.eyesShut; }, 8 * 60));
  int shut = 0;
  while (figure.eyesShut && shut < 60) {
    h.frames(1);
    ++shut;
  }
  EXPECT_EQ(shut, 30);
  const int nextWait = figure.alarmValue(table::ControlsFigure::kBlinkTimer);
  EXPECT_GE(nextWait, 4 * 60 - 1);
  EXPECT_LE(nextWait, 7 * 60);
}

}  // namespace
