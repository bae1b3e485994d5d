/*
 * Turns the integer list in globals.resultss into the results screen. resultRows and resultTitle
 * build plain text from the list without touching the world, and the draw methods place that text
 * on the panel. The style in the first entry decides how long the list must be, which rows follow
 * the common ones and what counts as a win. The same list decides, through matchWon, whether
 * fireworks start with the room.
 */
#include "table/results_room.h"

#include "rules/tally.h"
#include "common/sprite_catalog.h"
#include "common/types.h"
#include "engine/world.h"
#include "rules/match_goal.h"
#include "shell/credits.h"
#include "shell/decorations.h"
#include "shell/text_helpers.h"
#include "shell/texture_setup.h"
#include "table/match_end.h"
#include "table/pop_text.h"

namespace table {
namespace {

using common::GameStyle;
namespace points = rules::rank_points;

constexpr double kPanelX = 232, kPanelY = 110;
constexpr double kTitleX = 512, kTitleY = 52;
constexpr double kNameX = kPanelX + 40, kNameY = kPanelY + 40;
constexpr double kRowsX = kPanelX + 300, kRowsY = kPanelY + 90;
// A quick game has fewer rows, and its first one drops by a share of the panel's drawn height
// instead of a fixed distance.
constexpr double kFirstRowDrop = 20, kQuickFirstRowShare = 0.08;
constexpr double kScoreGap = 50;
constexpr double kPointsOffset = 130;
constexpr engine::Colour kPointsGreen{0, 128, 0};
constexpr double kContinueOnResultsX = 770, kContinueOnResultsY = 560;
constexpr double kExitOnResultsX = 40, kExitOnResultsY = 568;
constexpr double kFireworkXs[] = {160, 864};
constexpr double kFireworkY = 180;

// Positions in MatchResults.
enum Entry { kStyle, kWins, kLosses, kBlocks, kBlockWins, kPasses, kKeyWins, kLovesOrPoints, kLoveReceived };

GameStyle styleOf(const std::vector<int>& r) { return r.empty() ? GameStyle::None : GameStyle(r[kStyle]); }

// Entry 7 has two meanings: the score in a style that counts points, the loves given in the
// others. Point styles therefore need 8 entries and the others 9, as they also read the loves
// received.
std::size_t entriesFor(GameStyle style) { return rules::countsPoints(style) ? kLovesOrPoints + 1 : kLoveReceived + 1; }

// Every index used by resultRows and matchWon is covered by this check, so it has to come before
// either reads past the style. A longer list is accepted.
bool readable(const std::vector<int>& r) { return !r.empty() && r.size() >= entriesFor(styleOf(r)); }

std::string number(int value) { return std::to_string(value); }

double panelHeight(engine::World& world) {
  const object151* panel = world.findFirst<object151>();
  const common::SpriteInfo* info = panel ? panel->spriteInfo() : nullptr;
  // Without a panel or its sprite the height is 0, and the quick game's first row then starts
  // right at the object's y.
  return info ? info->height * panel->image_yscale : 0;
}

void drawRowText(engine::World& world, int size, const std::string& text, double x, double y, engine::HAlign align,
                 engine::Colour colour) {
  engine::TextDraw t = popText(size, text, x, y);
  t.halign = align;
  t.colour = colour;
  world.renderer().drawText(t);
}

}  // namespace

std::vector<ResultRow> resultRows(const std::vector<int>& r) {
  if (!readable(r)) return {};
  // These six rows are common to all styles; a quick game shows nothing more. A row without points
  // has nullopt, which draws no points text at all, while a value of 0 still draws "+ 0 Pts".
  std::vector<ResultRow> rows{
      {"Wins: ", number(r[kWins]), points::kGameWon * r[kWins]},
      {"Losses: ", number(r[kLosses]), std::nullopt},
      {"Blocks: ", number(r[kBlocks]), std::nullopt},
      {"Block Wins: ", number(r[kBlockWins]), points::kBlockWon * r[kBlockWins]},
      {"Passed: ", number(r[kPasses]), std::nullopt},
      {"Key Wins: ", number(r[kKeyWins]), points::kKey * r[kKeyWins]},
  };
  const GameStyle style = styleOf(r);
  if (rules::countsPoints(style)) {
    const std::string target = number(rules::matchGoal(style));
    const int score = r[kLovesOrPoints];
    // Reaching the goal exactly is a win. The goal also makes the label, so the row follows
    // matchGoal if that changes.
    if (score >= rules::matchGoal(style)) rows.push_back({target + " Win: ", "1", points::kTargetWon});
    else rows.push_back({target + " Loss: ", "1", std::nullopt});
    rows.push_back({"Score: ", number(score), std::nullopt, kScoreGap});
  } else if (style == GameStyle::Tavrin || style == GameStyle::StraightSix) {
    // The last row depends on the outcome: a won set lists the loves given, which earn points, and
    // a lost one the loves received, which earn none.
    if (r[kWins] >= rules::kSetGames) {
      rows.push_back({"Set Win: ", "1", points::kSetWon});
      rows.push_back({"Love's Given: ", number(r[kLovesOrPoints]), points::kLoveGiven * r[kLovesOrPoints]});
    } else {
      rows.push_back({"Set Loss: ", "1", std::nullopt});
      rows.push_back({"Love's Recieved: ", number(r[kLoveReceived]), std::nullopt});
    }
  }
  return rows;
}

// Only the style is read here, so a list too short for rows still gets its title; an empty one
// falls to the default, "Set Results".
std::string resultTitle(const std::vector<int>& r, int teamPlay) {
  std::string title;
  switch (styleOf(r)) {
    case GameStyle::QuickGame: title = "Quick Game Results ("; break;
    case GameStyle::FiveHundred: title = "500 Results ("; break;
    case GameStyle::TwoFifty: title = "250 Results ("; break;
    default: title = "Set Results ("; break;
  }
  return title + (teamPlay == 1 ? "Partner" : "Cut Throat") + ")";
}

bool matchWon(const std::vector<int>& r) {
  if (!readable(r)) return false;
  const GameStyle style = styleOf(r);
  // The goal is compared with the score in point styles and with the games won in the others.
  return (rules::countsPoints(style) ? r[kLovesOrPoints] : r[kWins]) >= rules::matchGoal(style);
}

void object151::create() { sprite_index = "spr_resultsSheet"; }

void obj_resultType::draw() {
  engine::World& w = world();
  drawRowText(w, 23, resultTitle(w.globals.resultss, w.globals.teamPlay), x, y, engine::HAlign::Centre, engine::kWhite);
}

void obj_resultName::draw() {
  engine::World& w = world();
  drawRowText(w, 25, shell::upperCase(w.globals.userName), x, y, engine::HAlign::Left, engine::kBlack);
}

void obj_resultText::draw() {
  engine::World& w = world();
  const std::vector<int>& r = w.globals.resultss;
  const bool quick = styleOf(r) == GameStyle::QuickGame;
  // The first row ignores its gapBefore. With y at 200, a 500 game has its rows at 220, 255, 290
  // and so on to 430, and the score, with its gap of 50, at 480.
  double rowY = y + (quick ? kQuickFirstRowShare * panelHeight(w) : kFirstRowDrop);
  bool first = true;
  for (const ResultRow& row : resultRows(r)) {
    if (!first) rowY += row.gapBefore;
    first = false;
    drawRowText(w, 21, row.label, x, rowY, engine::HAlign::Right, engine::kWhite);
    drawRowText(w, 21, row.value, x, rowY, engine::HAlign::Left, engine::kWhite);
    if (row.points)
      drawRowText(w, 21, "+ " + number(*row.points) + " Pts", x + kPointsOffset, rowY, engine::HAlign::Left, kPointsGreen);
  }
}

void registerResultsRoom(engine::RoomRegistry& rooms) {
  rooms.add(
      "game_results",
      [](engine::RoomBuilder& b) {
        b.setup().backgrounds.push_back({shell::kMenuBackdrop});
        b.place<shell::obj_textureSetup>(0, 0);
        b.place<object151>(kPanelX, kPanelY);
        b.place<obj_resultType>(kTitleX, kTitleY);
        b.place<obj_resultName>(kNameX, kNameY);
        b.place<obj_resultText>(kRowsX, kRowsY);
        b.place<obj_contBtn>(kContinueOnResultsX, kContinueOnResultsY);
        b.place<obj_exitBtn>(kExitOnResultsX, kExitOnResultsY);
      },
      [](engine::World& w) {
        // A won match ends in fireworks.
        if (!matchWon(w.globals.resultss)) return;
        // The two x positions lie 352 to either side of the title's centre at 512.
        for (const double fx : kFireworkXs) w.instance_create<shell::obj_DnD_Firework>(fx, kFireworkY);
      });
}

}  // namespace table
