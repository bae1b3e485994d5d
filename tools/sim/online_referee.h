#pragma once
// Watches the four game worlds of one online match after every frame, as dominoes-sim watches a
// single-play table: each world's line, leads, plays and passes are replayed through the rules from
// that world's own deal, every game end is checked against the rules' game end and tally (the same
// tally the server scores with), the four tables must agree with each other seat code by seat code,
// and every world's counters must equal the scores of the match as the rules keep them.
//
//   OnlineReferee referee({&a, &b, &c, &d}, style, partners, &log);
//   while (...) { run a frame on each world; referee.afterFrame(); }
//   if (!referee.faults().empty()) ...

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/types.h"
#include "engine/world.h"
#include "rules/deal.h"
#include "rules/game.h"
#include "rules/match_goal.h"

namespace sim {

class OnlineReferee {
 public:
  OnlineReferee(std::array<engine::World*, 4> worlds, common::GameStyle style, bool partners, std::ostream* log);

  void afterFrame();
  const std::vector<std::string>& faults() const { return faults_; }
  int games() const { return games_; }

 private:
  // What the referee knows of one world's table. Seats are counted by seat code: 1 for 111 to 4 for 444.
  struct Table {
    engine::InstanceId controller = engine::kNoone;
    std::vector<int> dealIds;
    rules::Deal deal{};
    std::optional<rules::GameState> state;
    rules::Board seen;
    rules::PerSeat<int> passes{};
    rules::PerSeat<int> codeOfPlace{};  // the seat code of table seats 1 to 4
    bool ended = false;
    // The line and the deal as the game ended here: a table ahead may be dealt the next game before
    // the last of the four ends this one.
    rules::Board endedLine;
    rules::Deal endedDeal{};
  };

  void watch(int k);
  void noteDeal(int k);
  void noteLine(int k);
  void notePasses(int k);
  void noteEnd(int k);
  void compareEnds();
  int placeOf(const Table& t, int codeSeat) const;  // the table seat of a seat by code, 0 for none
  void fault(int k, const std::string& what);

  std::array<engine::World*, 4> worlds_;
  common::GameStyle style_;
  bool partners_;
  std::ostream* log_;
  std::array<Table, 4> tables_{};
  rules::PerSeat<rules::Standing> standings_{};  // by seat code, as the rules score the match
  int games_ = 0;
  int endsSeen_ = 0;
  int nextLeader_ = 0;  // by code; 0 for the double six
  bool resetWins_ = false;
  std::vector<std::string> faults_;
};

}  // namespace sim
