#pragma once
// Whole single-play games through the real table room: seat 1 is played with the pointer as a person
// plays it (press a tile, drag it to the target, release; press the pass button), seats 2 to 4 by the
// computer opponents. Given a game style, whole matches are played: the continue button is pressed
// after every game, the results screen is left by it, and the next match starts at once. A referee watches every frame, writes one line per event and replays each event
// through the rules, so a play or a pass the rules refuse, a table that disagrees with the rules or a
// game that stops moving is reported.

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/types.h"
#include "engine/world.h"
#include "rules/deal.h"
#include "rules/game.h"
#include "table/seats.h"

namespace sim {

enum class Level { Easy, Hard };

struct Options {
  int games = 1;
  std::uint64_t seed = 1;
  Level level = Level::Easy;
  bool partners = false;
  // None: the games follow each other without the continue button, in Straight 6.
  common::GameStyle style = common::GameStyle::None;
  int matches = 0;  // with a style: stop after this many matches (0: only the games count)
};

struct Summary {
  int games = 0, won = 0, blocked = 0, ties = 0;
  int matches = 0, matchesWon = 0, matchesLost = 0;  // as the local side sees them
  bool stalled = false;
  std::vector<std::string> faults;  // every broken rule, in the order found
  bool ok() const { return !stalled && faults.empty(); }
};

inline constexpr int kStallFrames = 10'000;

// Sets the single-play globals of `options` and enters the table room: a new match.
void startTable(engine::World& world, const Options& options);

// Plays `options.games` games in the table room that `world` has entered; `log` may be null.
Summary playGames(engine::World& world, const Options& options, std::ostream* log);

// The local player: decides the pointer input of the coming frame. Online it plays when the server
// names its seat, and with a style it presses the continue button at the match's end and on the results.
class LocalPlayer {
 public:
  LocalPlayer(engine::World& world, std::uint64_t seed, common::GameStyle style = common::GameStyle::None)
      : world_(world), random_(seed), style_(style) {}
  void beforeFrame();

 private:
  enum class Step { Idle, Lift, Carry, Hold, Drop, PassUp };
  void startDrag(engine::InstanceId tile, bool top);
  bool humansTurn(const table::obj_player1& human) const;
  // Between games and matches: the continue button, and the next match from the style choice.
  bool carryOnMatch();
  engine::World& world_;
  std::mt19937_64 random_;
  common::GameStyle style_;
  Step step_ = Step::Idle;
  engine::InstanceId tile_ = engine::kNoone;
  bool top_ = true;
  int holdFrames_ = 0;
};

// Watches the table after every frame.
class Referee {
 public:
  Referee(engine::World& world, const Options& options, std::ostream* log);
  // False once the games are done or something broke.
  void afterFrame();
  const Summary& summary() const { return summary_; }
  bool done() const {
    return summary_.games >= options_.games || (options_.matches > 0 && summary_.matches >= options_.matches) ||
           !summary_.ok();
  }

 private:
  void noteDeal();
  void noteLead(int tile);
  void notePlay();
  void notePasses();
  void noteEnd(int nextLead);
  void noteResults();
  bool playsMatches() const { return options_.style != common::GameStyle::None; }
  void fault(const std::string& what);
  int holderOf(int tile) const;
  // The seats of the match being watched, found once a match: the referee asks every frame.
  const table::obj_player_parent* seatAt(int seat);

  engine::World& world_;
  Options options_;
  std::ostream* log_;
  Summary summary_;
  std::vector<int> dealIds_;
  rules::Deal deal_{};
  std::optional<rules::GameState> state_;
  rules::Board seen_;
  int expectedLeader_ = 0;  // 0: the double six's holder
  rules::PerSeat<int> passes_{};
  bool ended_ = false;
  bool resultsSeen_ = false;
  engine::InstanceId table_ = engine::kNoone;  // the controller of the match in play
  rules::PerSeat<engine::InstanceId> seats_{};
  long lastEvent_ = 0;
};

}  // namespace sim
