// The caption box and the banners of the table: what they say, how long, what follows them, and that
// none is drawn under the magnified view while their timers run on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "shell/magnified_view.h"
#include "table/banners.h"
#include "table/end_of_game.h"
#include "table/match_end.h"
#include "table_fixture.h"

namespace {

using common::SetOutcome;
using table_testing::TableRoom;

// Gives each test a fresh table room with the end-of-game hooks installed, and helpers that look
// at the world's instances and at what the renderer recorded.
class Banners : public ::testing::Test {
 protected:
  std::unique_ptr<TableRoom> room = std::make_unique<TableRoom>();
  // Bound to the room above, which must stay declared first because members are initialised in
  // that order.
  TableRoom& t = *room;
  void SetUp() override { table::installEndOfGameHooks(table::matchHooks()); }

  // Looked up anew on every call, since a banner may end or give way to another between frames;
  // null when none is up.
  table::obj_loveStatus* banner() { return t.world().findFirst<table::obj_loveStatus>(); }
  bool continueShown() { return t.world().exists<table::obj_contBtn>(); }
  // Reads the renderer's record, so after a change at least one frame must run before the answer
  // reflects it.
  bool drawn(const std::string& sprite) {
    const auto& s = t.h.renderer.sprites;
    return std::any_of(s.begin(), s.end(), [&](const auto& d) { return d.sprite == sprite; });
  }
  bool said(const std::string& text) {
    const auto& s = t.h.renderer.texts;
    return std::any_of(s.begin(), s.end(), [&](const auto& d) { return d.text == text; });
  }
  // The game has just ended as the turn step leaves it.
  void endGame() {
    // Sets only these two fields of the controller; a test fills in the winner or the blocked
    // state itself.
    t.game().playMatch = 0;
    t.game().matchResults = 1;
  }
};

// One caption, the outcomes standing while it shows, and what must come after it.
struct ChainRow {
  const char* name;
  const char* first;
  int frames;
  int setOver, over500, over250;
  const char* then;  // the outcome banner after the first, or "" for none
  bool continues;    // the continue button comes at the end
};

// Banners is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BannerChain : public Banners, public ::testing::WithParamInterface<ChainRow> {};

// Checks the last frame of each caption and the one after it. For KeyThatWinsTheSet, "Key!" is
// still up after 59 frames, "Set Won!" stands there after 60, and kOutcomeBannerFrames later the
// banner is gone and the continue button is up.
TEST_P(BannerChain, ShowsEachCaptionForItsTimeThenLeadsOn) {
  const ChainRow& row = GetParam();
  t.game().setOver = row.setOver, t.game().over500 = row.over500, t.game().over250 = row.over250;
  table::showBanner(t.world(), row.first, row.frames);
  t.h.frames(row.frames - 1);
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(banner()->strMsg, row.first);
  t.h.frames(1);
  // The outcome takes over on the very frame the first caption ends, with no gap, and the button
  // has to wait for it.
  if (*row.then) {
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->strMsg, row.then);
    EXPECT_FALSE(continueShown());
    t.h.frames(table::kOutcomeBannerFrames);
  }
  // Reached after one caption or two, depending on the row; either way no banner may be left.
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(continueShown(), row.continues);
  if (row.continues) {
    const auto* button = t.world().findFirst<table::obj_contBtn>();
    EXPECT_EQ(button->x, table::kContinueX);
    EXPECT_EQ(button->y, table::kContinueY);
  }
}

// The controller's outcome fields are compared as plain integers, so the enumerators are converted
// once here.
constexpr int kWon = int(SetOutcome::Won), kLost = int(SetOutcome::Lost), kNot = int(SetOutcome::NotOver);

// The last three rows show that the caption matters as well as the outcome: "Set Lost!" is not
// followed by a second outcome banner though setOver is lost, and "Love Broken!" leads to neither
// an outcome nor the button though setOver is won.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerChain,
    ::testing::Values(ChainRow{"KeyThatWinsTheSet", "Key!", 60, kWon, kNot, kNot, "Set Won!", true},
                      ChainRow{"KeyThatLosesTheFiveHundred", "Key!", 60, kNot, kLost, kNot, "500 Lost!", true},
                      ChainRow{"KeyThatWinsTheTwoFifty", "Key!", 60, kNot, kNot, kWon, "250 Won!", true},
                      ChainRow{"KeyAlone", "Key!", 60, kNot, kNot, kNot, "", true},
                      ChainRow{"SetLost", "Set Lost!", 120, kLost, kNot, kNot, "", true},
                      ChainRow{"PosePass", "Pose Pass!", 60, kNot, kNot, kNot, "", false},
                      ChainRow{"LoveBroken", "Love Broken!", 60, kWon, kNot, kNot, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The view hides the banner without pausing it, so the chain must have moved on to its outcome
// while nothing was drawn.
TEST_F(Banners, UnderTheMagnifiedViewNothingIsDrawnButTheTimersRun) {
  t.game().setOver = kWon;
  table::showBanner(t.world(), "Key!", table::kKeyBannerFrames);
  t.h.frames(1);
  // Both sprites are seen once before the view is switched, so their absence later is due to the
  // view and not to a banner that never appeared.
  EXPECT_TRUE(drawn("spr_banner"));
  EXPECT_TRUE(drawn("spr_turnBox"));
  shell::toggleMagnifiedView(t.world());
  t.h.frames(table::kKeyBannerFrames);
  EXPECT_FALSE(drawn("spr_banner"));
  EXPECT_FALSE(drawn("spr_turnBox"));
  // The frames add up to one more than "Key!" lasts, so the outcome banner has just replaced it.
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(banner()->strMsg, "Set Won!");
}

// The button exists throughout and only its drawing stops. "Pose Pass!" is used because it leads
// on to nothing, so after 61 frames no other banner can be hiding the button.
TEST_F(Banners, TheContinueButtonHidesWhileABannerShows) {
  t.world().instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY);
  table::showBanner(t.world(), "Pose Pass!", 60);
  t.h.frames(1);
  EXPECT_FALSE(drawn("spr_contBtn"));
  t.h.frames(60);
  EXPECT_TRUE(drawn("spr_contBtn"));
}

// Covers both forms of the caption in one game: the seat on turn while the match is played, and
// the seat with no dominoes left once it has ended.
TEST_F(Banners, TheCaptionNamesTheSeatOnTurnThenTheWinner) {
  ASSERT_TRUE(t.sixLanded());
  t.h.frames(1);
  const int onTurn = t.g().turn;
  EXPECT_TRUE(said("Turn: " + table::seat(t.world(), onTurn)->playerTag));
  // An empty hand is what marks seat 3 as the winner here; no matchWinner is set.
  table::seat(t.world(), 3)->dom_left = 0;
  endGame();
  t.h.frames(1);
  EXPECT_TRUE(said(table::seat(t.world(), 3)->playerTag + " Wins"));
}

// A table opened with no active character (no name typed or loaded) once showed a bare "Turn: ".
TEST(TurnCaption, NamesTheLocalSeatWithOrWithoutAnActiveCharacter) {
  struct Row {
    std::string userName, shown;
  };
  for (const Row& row : {Row{"", "Turn: Player 1"}, Row{"Marcus", "Turn: Marcus"}}) {
    SCOPED_TRACE(row.shown);
    // Uses a bare harness in place of the table room, because the user name has to be in place
    // before the room starts.
    testing_support::Harness h;
    // The hooks outlive a single harness, so they are emptied before the row and again after it;
    // hooks from another test would otherwise still be installed here.
    table::matchHooks() = {};
    h.g().gameType = int(common::GameType::SinglePlayer);
    h.g().userName = row.userName;
    h.start("room0");
    h.g().turn = 1;
    table::controller(*h.world)->playMatch = 1;
    h.frames(1);
    const auto& texts = h.renderer.texts;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& d) { return d.text == row.shown; }));
    // The first check alone would pass if a bare "Turn: " were drawn beside the right caption, so
    // its absence is checked separately.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const auto& d) { return d.text == "Turn: "; }));
    table::matchHooks() = {};
  }
}

// The captions take turns about every 60 frames: "Blocked Game" at frame 1, the winner or the tie
// at frame 61, "Blocked Game" again at frame 121. Both rows run in the same room, and each ends on
// the caption the next one expects first.
TEST_F(Banners, ABlockedGameAlternatesWithItsWinnerOrTheTie) {
  struct Row {
    int matchWinner;
    std::string other;
  };
  for (const Row& row : {Row{int(common::MatchWinner::Player2), table::seat(t.world(), 2)->playerTag + " Wins"},
                         Row{int(common::MatchWinner::DoubleSixRestart), "Tie Game"}}) {
    SCOPED_TRACE(row.other);
    // Clears the tag left by the row before, so the tie does not start with the name of seat 2
    // still in place.
    t.game().playerTag.clear();
    t.g().blockedGame = 1;
    t.game().matchWinner = row.matchWinner;
    endGame();
    t.h.frames(1);
    EXPECT_TRUE(said("Blocked Game"));
    t.h.frames(60);
    EXPECT_TRUE(said(row.other));
    t.h.frames(60);
    EXPECT_TRUE(said("Blocked Game"));
  }
}

// Two ways for a toast to go: its own time running out, checked to the frame, and a banner
// appearing.
TEST_F(Banners, TheToastGoesAfterThreeSecondsOrAFrameAfterAnyBanner) {
  t.world().instance_create<table::oMPlayNotification>(0, 0).strMsg = "A friend is online";
  t.h.frames(table::kToastFrames - 1);
  EXPECT_TRUE(t.world().exists<table::oMPlayNotification>());
  t.h.frames(1);
  EXPECT_FALSE(t.world().exists<table::oMPlayNotification>());

  // A new toast with its full time ahead of it, so when it is gone after a single frame the banner
  // must be the cause.
  t.world().instance_create<table::oMPlayNotification>(0, 0);
  table::showBanner(t.world(), "Pose Pass!", 60);
  t.h.frames(1);
  EXPECT_FALSE(t.world().exists<table::oMPlayNotification>());
}

// A toast that finds the place taken is refused on the spot: showToast returns false and creates
// no instance. The result and the world are both checked, so they cannot disagree.
TEST(OnlineBanners, AToastWaitsForNoBannerAndNoContinueButton) {
  struct Row {
    const char* name;
    std::function<void(engine::World&)> occupy;
    bool shown;
  };
  const Row rows[] = {
      {"an empty corner", [](engine::World&) {}, true},
      {"an event banner", [](engine::World& w) { table::showBanner(w, "Key!", table::kKeyBannerFrames); }, false},
      {"the next-game banner", [](engine::World& w) { w.instance_create<table::oMplayNextGameMsg>(0, 0); }, false},
      {"the continue button",
       [](engine::World& w) { w.instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row gets its own room, so what one row put on the table cannot block the toast of the
    // next.
    TableRoom t(common::GameType::Online);
    row.occupy(t.world());
    EXPECT_EQ(table::showToast(t.world(), "Ana wants you as partner"), row.shown);
    const table::oMPlayNotification* toast = t.world().findFirst<table::oMPlayNotification>();
    EXPECT_EQ(toast != nullptr, row.shown);
    // The rows that refuse the toast leave a null pointer here, so the text is read only when
    // there is one.
    if (toast) {
      EXPECT_EQ(toast->strMsg, "Ana wants you as partner");
    }
  }
}

// With no outcome to announce, "Key!" leads to one of two things: the next-game banner in a Tavrin
// game, or the continue button in a quick game.
TEST(OnlineBanners, AKeyWithoutOutcomeLeadsToTheNextGameBannerExceptInQuickGameByTheServersStyle) {
  for (const auto style : {common::GameStyle::Tavrin, common::GameStyle::QuickGame}) {
    TableRoom t(common::GameType::Online);
    table::installEndOfGameHooks(table::matchHooks());
    // A Yes to leaving has cleared the global style: the server's style still decides.
    t.g().gameStyle = int(common::GameStyle::None);
    t.world().instance_create<table_testing::RecordingClient>(0, 0).style = style;
    table::showBanner(t.world(), "Key!", table::kKeyBannerFrames);
    t.h.frames(table::kKeyBannerFrames);
    // The two checks use opposite values, so a round that showed both the button and the banner,
    // or neither, would fail.
    const bool quick = style == common::GameStyle::QuickGame;
    EXPECT_EQ(t.world().exists<table::obj_contBtn>(), quick);
    EXPECT_EQ(t.world().exists<table::oMplayNextGameMsg>(), !quick);
  }
}

}  // namespace
