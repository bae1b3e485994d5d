#pragma once
// The rules of the game on four pages, turned by the page tabs or a swipe, with the way into the
// controls tutorial.

#include <array>
#include <string>
#include <vector>

#include "shell/button.h"
#include "shell/option_pages.h"

namespace engine {
class RoomRegistry;
}

namespace shell {

inline constexpr int kRulesPageCount = 4;

struct RulesPage {
  std::string title;  // empty: the page has none
  std::vector<std::string> paragraphs;
  bool pointsTable = false;  // the rank points follow the first paragraph
};
const std::array<RulesPage, kRulesPageCount>& rulesPages();

// One row of the rank points, as the end-of-game tally adds them.
struct PointsRow {
  std::string label;  // right-aligned
  std::string value;  // left-aligned
};
std::vector<PointsRow> rankPointsRows();

// Draws the page of the lit tab, with its left edge and top at the placed position.
class obj_rulesInfo : public PageSwipe {
 public:
  void draw() override;

 private:
  double drawParagraph(const std::string& paragraph, double top);
  double drawPointsTable(double top);
};

class obj_ControlsBtn : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

void registerRulesRoom(engine::RoomRegistry& rooms);

}  // namespace shell
