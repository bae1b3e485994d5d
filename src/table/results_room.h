#pragma once
// The results screen `game_results`: the match's title, the player's name on the panel's light strip
// and the rows of MatchResults with the rank points they earned.

#include <optional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/room.h"

namespace table {

struct ResultRow {
  std::string label;  // right-aligned at the rows' x
  std::string value;  // left-aligned there
  std::optional<int> points;  // shown as "+ N Pts"
  double gapBefore = 35;      // from the row above
  bool operator==(const ResultRow&) const = default;
};

// The rows of a MatchResults list; none for a list too short to read.
std::vector<ResultRow> resultRows(const std::vector<int>& results);
// "Set Results (Cut Throat)" and the like.
std::string resultTitle(const std::vector<int>& results, int teamPlay);
// The local side reached the style's goal.
bool matchWon(const std::vector<int>& results);

class object151 : public engine::Instance {
 public:
  void create() override;
};

class obj_resultType : public engine::Instance {
 public:
  void draw() override;
};

class obj_resultName : public engine::Instance {
 public:
  void draw() override;
};

class obj_resultText : public engine::Instance {
 public:
  void draw() override;
};

void registerResultsRoom(engine::RoomRegistry& rooms);

}  // namespace table
