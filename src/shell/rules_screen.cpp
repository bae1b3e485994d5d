/*
 * Draws the rules pages, wrapping the text to a fixed width at each draw. obj_rulesInfo::draw
 * picks the page from the lit tab and carries one y coordinate, top, down the page. The two
 * helpers take the y of their first line and return the y of their last, and draw adds the gaps
 * between blocks. The page texts sit in a table built once, while the points come from the
 * constants in the rules code.
 */
#include "shell/rules_screen.h"

#include "engine/fonts.h"
#include "engine/world.h"
#include "rules/tally.h"
#include "shell/back_action.h"
#include "shell/decorations.h"
#include "shell/text_wrap.h"
#include "shell/texture_setup.h"
#include "shell/transition.h"

namespace shell {
namespace {

constexpr const char* kRoom = "room_rules";
constexpr double kPageX = 88, kPageY = 118;
constexpr double kTextWidth = 590;
constexpr double kControlsX = 768, kControlsY = 304;

constexpr engine::Colour kGreen{0, 128, 0};
constexpr double kTitleScale = 35.0 / engine::fonts::baseSize(engine::fonts::kDisplay);
constexpr double kTitleAbove = 10, kBodyBelowTitle = 55, kBodyBelowTop = 10;
constexpr double kLineGap = 25, kParagraphGap = 35, kTableGap = 40, kValueColumn = 285;

// Pads a one-digit value with a space, so 5 gives " 5 Pts" and 12 gives "12 Pts".
std::string points(int value) { return (value < 10 ? " " : "") + std::to_string(value) + " Pts"; }

}  // namespace

const std::array<RulesPage, kRulesPageCount>& rulesPages() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::array<RulesPage, kRulesPageCount> pages{{
      {"Game Rules",
       {"Each player receives 7 tiles. The holder of the double six begins the first game; from then on the "
        "winner of a game plays first in the next.",
        "Play moves anticlockwise. In turn each player places a tile on one of the two ends of the line, and "
        "the numbers on the touching ends must match.",
        "Doubles are laid crosswise to the tile before them."}},
      {"",
       {"A player with no tile that matches an end must pass.",
        "A game ends when a player runs out of tiles, or when nobody can play: the game is blocked.",
        "The first player to play all of their tiles wins. In a blocked game the player with the fewest pips "
        "on the remaining tiles wins.",
        "When two or more players tie for the fewest pips, the game is a tie and the holder of the double six "
        "begins the next game; partners who share the fewest pips win instead. The double six also begins "
        "again when the love is broken in Tavrin."}},
      {"Partners",
       {"Partners sit opposite each other and play to support each other while passing their opponents.",
        "When a player plays all of their tiles, that player's team wins the game. In a blocked game, partners "
        "who share the fewest pips win it for their team.",
        "In 250 and 500 the winners score the pips left in all four hands, the winning partner's included."}},
      {"Ranking Up",
       {"Your rank rises with the points you earn by playing:",
        "Block and key wins score on top of the game won; in Tavrin and Straight 6 a key also counts as a "
        "second game won.",
        "Reaching certain ranks unlocks avatar extras, game locations and tile sets. The highest rank you earn "
        "belongs to your account and stays when a character is deleted."},
       true},
  }};
  return pages;
}

std::vector<PointsRow> rankPointsRows() {
  namespace rp = rules::rank_points;
  return {{"Game Win: ", points(rp::kGameWon)},  {"Set Win: ", points(rp::kSetWon)},
          {"250/500 Win: ", points(rp::kTargetWon)}, {"Block Win: ", points(rp::kBlockWon)},
          {"Key Win: ", points(rp::kKey)},       {"Love Given: ", points(rp::kLoveGiven)}};
}

// Returns the y of the last line drawn, not of the space below it: three lines from 128 stand at
// 128, 153 and 178, and 178 comes back. The caller's gaps therefore count from line to line.
double obj_rulesInfo::drawParagraph(const std::string& paragraph, double top) {
  for (const std::string& line : wrapToWidth(world().renderer(), engine::fonts::kBody, paragraph, kTextWidth)) {
    engine::TextDraw body;
    body.font = engine::fonts::kBody;
    body.text = line;
    body.x = x;
    body.y = top;
    world().renderer().drawText(body);
    top += kLineGap;
  }
  return top - kLineGap;
}

double obj_rulesInfo::drawPointsTable(double top) {
  for (const PointsRow& row : rankPointsRows()) {
    engine::TextDraw label;
    label.font = engine::fonts::kBody;
    label.colour = kGreen;
    label.y = top;
    // The copy is taken before text and alignment are set, so the value shares font, colour and
    // height with the label but keeps the default alignment.
    engine::TextDraw value = label;
    label.text = row.label;
    // Label and value use the same x: the right-aligned label ends where the value begins.
    label.x = x + kValueColumn;
    label.halign = engine::HAlign::Right;
    value.text = row.value;
    value.x = x + kValueColumn;
    world().renderer().drawText(label);
    world().renderer().drawText(value);
    top += kLineGap;
  }
  return top - kLineGap;
}

void obj_rulesInfo::draw() {
  // Tabs count from 1 and the array from 0. The index is not checked, so the lit tab has to lie
  // between 1 and kRulesPageCount.
  const RulesPage& page = rulesPages()[selectedPageTab(world()) - 1];
  double top = y + kBodyBelowTop;
  if (!page.title.empty()) {
    engine::TextDraw title;
    title.font = engine::fonts::kDisplay;
    title.text = page.title;
    title.x = x;
    title.y = y - kTitleAbove;
    title.colour = kGreen;
    title.scale = kTitleScale;
    world().renderer().drawText(title);
    // With the page placed at y 118, the title stands at 108 and the text starts at 173; without a
    // title it starts at 128.
    top = y + kBodyBelowTitle;
  }
  for (std::size_t n = 0; n < page.paragraphs.size(); ++n) {
    if (n > 0) top += kParagraphGap;
    top = drawParagraph(page.paragraphs[n], top);
    // The next paragraph adds kParagraphGap itself, so it is taken off here to leave kTableGap
    // below the table too. If the first paragraph ends at 173, the six rows run from 213 to 338,
    // top becomes 343 and the next paragraph starts at 378, 40 below the last row.
    if (n == 0 && page.pointsTable) top = drawPointsTable(top + kTableGap) + kTableGap - kParagraphGap;
  }
}

void obj_ControlsBtn::create() {
  sprite_index = "spr_controlsBtn";
  x = kControlsX, y = kControlsY;
}

void obj_ControlsBtn::act() {
  world().globals.roomNext = static_cast<int>(common::RoomNumber::room_controls);
  goToRoom(world(), TransitionSlot::CircleReverse, common::RoomNumber::room_controls);
}

void registerRulesRoom(engine::RoomRegistry& rooms) {
  rooms.add(kRoom, [](engine::RoomBuilder& b) {
    placePanelScreen(b);
    // Must equal kRulesPageCount, since a lit tab beyond it would read past the page table.
    placePageTabs(b, 4);
    b.place<obj_rulesInfo>(kPageX, kPageY);
    b.place<obj_ControlsBtn>(kControlsX, kControlsY);
    b.place<obj_backBtn>(0, 0);
  });
}

}  // namespace shell
