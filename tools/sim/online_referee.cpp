/*
 * Checks four online tables by replaying each through the rules and comparing what the table shows
 * with what the rules say. After every frame watch compares a table with what was noted before and
 * hands each difference on as a deal, a tile, a pass or an end. Each table has its own replay in
 * tables_, while standings_, nextLeader_ and games_ belong to the match and move on only when the
 * fourth table has ended the game. Faults are collected and do not stop the replay; the caller
 * looks at them. Seats are compared by seat code, since a place number belongs to one table.
 */
#include "tools/sim/online_referee.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "rules/block.h"
#include "rules/hand.h"
#include "rules/play_error.h"
#include "rules/tally.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"

namespace sim {
namespace {

constexpr int kCodeStep = 111;

// Turns a seat code into a seat from 1 to 4, or 0 for anything else: 333 gives 3, while 0, 112 and
// 555 give 0.
int seatOfCode(int code) { return code % kCodeStep == 0 && code >= kCodeStep && code <= 4 * kCodeStep ? code / kCodeStep : 0; }

}  // namespace

// QuickGame has no partners whatever was asked for, just as OnlineMatch::seat chooses in the
// lobby.
OnlineReferee::OnlineReferee(std::array<engine::World*, 4> worlds, common::GameStyle style, bool partners,
                             std::ostream* log)
    : worlds_(worlds), style_(style), partners_(partners && style != common::GameStyle::QuickGame), log_(log) {}

// games_ counts finished games, so the game in play is games_ + 1.
void OnlineReferee::fault(int k, const std::string& what) {
  std::ostringstream out;
  out << "table " << k + 1 << ", game " << games_ + 1 << ": " << what;
  faults_.push_back(out.str());
  if (log_) *log_ << "fault " << out.str() << "\n";
}

// The place at this table where the seat sits, from the codes noted at the deal, or 0 when no
// place has its code.
int OnlineReferee::placeOf(const Table& t, int codeSeat) const {
  for (int place = 1; place <= rules::kSeatCount; ++place)
    if (t.codeOfPlace[rules::seatIndex(place)] == codeSeat * kCodeStep) return place;
  return 0;
}

void OnlineReferee::afterFrame() {
  for (int k = 0; k < 4; ++k) watch(k);
}

// The order matters when several things change in one frame: the deal comes first so that a lead
// is judged against the new hands, and the end comes last so that the replay holds the final tile
// and passes.
void OnlineReferee::watch(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  Table& t = tables_[std::size_t(k)];
  const table::obj_startGame* game = table::controller(w);
  if (!game) return;
  // A new controller means a new table, so nothing noted about the old one may be compared with
  // it.
  if (game->id != t.controller) {
    t = Table{};
    t.controller = game->id;
  }
  const auto& g = w.globals;
  // The first hand also changes as it is played from; only a changed hand of full size counts as a
  // deal.
  if (g.p1domID != t.dealIds && g.p1domID.size() == std::size_t(rules::kHandSize)) noteDeal(k);
  if (g.gameBoard != t.seen) noteLine(k);
  notePasses(k);
  if (game->matchResults == 1 && !t.ended && t.state) noteEnd(k);
}

void OnlineReferee::noteDeal(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  Table& t = tables_[std::size_t(k)];
  t.dealIds = w.globals.p1domID;
  t.state.reset();
  t.seen.clear();
  t.ended = false;
  for (int place = 1; place <= rules::kSeatCount; ++place) {
    const table::obj_player_parent* s = table::seat(w, place);
    const int codeSeat = s ? seatOfCode(s->player) : 0;
    t.codeOfPlace[rules::seatIndex(place)] = s ? s->player : 0;
    // The counter is taken as it stands, so only passes made after this deal are replayed.
    t.passes[rules::seatIndex(place)] = s ? s->pass : 0;
    if (codeSeat == 0) {
      fault(k, "seat " + std::to_string(place) + " has no seat code");
      continue;
    }
    // Stored by seat code and not by place, so that compareEnds can hold the four tables' deals
    // against each other.
    t.deal[rules::seatIndex(codeSeat)] = w.globals.playerTiles(place);
  }
  // Only the first table writes deals and moves, as all four show the same game.
  if (log_ && k == 0) {
    *log_ << "deal";
    for (int s = 1; s <= rules::kSeatCount; ++s) {
      *log_ << " " << s * kCodeStep << "=";
      const rules::Hand& hand = t.deal[rules::seatIndex(s)];
      for (std::size_t i = 0; i < hand.size(); ++i) *log_ << (i ? "," : "") << hand[i];
    }
    *log_ << "\n";
  }
}

// The line is a flat list of tile halves, two per tile, so the first two values are a lead and a
// growth of two is one play. The tile is read from the line and its seat from the deal, and then
// the rules judge the move.
void OnlineReferee::noteLine(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  Table& t = tables_[std::size_t(k)];
  const rules::Board& line = w.globals.gameBoard;
  if (line.empty()) {
    t.seen = line;
    return;
  }
  if (t.seen.empty() && line.size() == 2) {
    const int tile = rules::tileOf(line[0], line[1]);
    const int seat = rules::seatHolding(t.deal, tile);
    if (log_ && k == 0) *log_ << "lead " << seat * kCodeStep << " " << tile << "\n";
    // With nextLeader_ at 0 the game must open with the double six. Otherwise the lead belongs to
    // the last winner's side, and a double six is then a lead like any other.
    if (tile == rules::kDoubleSix && nextLeader_ == 0) {
      t.state = rules::openWithDoubleSix(t.deal);
    } else if (nextLeader_ == 0 || !rules::sameSide(seat, nextLeader_, partners_)) {
      fault(k, "seat " + std::to_string(seat * kCodeStep) + " led " + std::to_string(tile) + " out of turn");
    } else {
      const rules::MoveResult r = rules::applyMove(rules::openWithLead(t.deal, seat), seat, {tile, rules::End::Top});
      if (r.error != rules::PlayError::None) fault(k, std::string("lead refused: ") + rules::describe(r.error));
      t.state = r.state;
    }
  } else if (t.state && line.size() == t.seen.size() + 2) {
    const std::size_t n = line.size();
    const bool top = std::equal(line.begin() + 2, line.end(), t.seen.begin(), t.seen.end());
    const int tile = top ? rules::tileOf(line[0], line[1]) : rules::tileOf(line[n - 2], line[n - 1]);
    const rules::End end = top ? rules::End::Top : rules::End::Bottom;
    const int seat = rules::seatHolding(t.deal, tile);
    if (log_ && k == 0) *log_ << "play " << seat * kCodeStep << " " << tile << (top ? " top" : " bottom") << "\n";
    const rules::MoveResult r = rules::applyMove(*t.state, seat, {tile, end});
    if (r.error != rules::PlayError::None)
      fault(k, "seat " + std::to_string(seat * kCodeStep) + " played " + std::to_string(tile) + ": " + rules::describe(r.error));
    t.state = r.state;
  } else {
    fault(k, "the line changed by more than one tile");
  }
  t.seen = line;
  // Checks the whole line too, since a legal move can still have been laid down differently from
  // the rules' line.
  if (t.state && t.state->line != t.seen) fault(k, "the table's line differs from the rules' line");
}

void OnlineReferee::notePasses(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  Table& t = tables_[std::size_t(k)];
  for (int place = 1; place <= rules::kSeatCount; ++place) {
    const table::obj_player_parent* s = table::seat(w, place);
    // A reference into the table's notes, so the assignment below is what keeps a pass from being
    // counted again in the next frame.
    int& counted = t.passes[rules::seatIndex(place)];
    if (!s || s->pass == counted) continue;
    // A counter that goes from 2 to 4 between two looks is a fault, and one pass is still
    // replayed.
    if (s->pass != counted + 1) fault(k, "seat " + std::to_string(s->player) + " counted more than one pass at once");
    counted = s->pass;
    const int seat = seatOfCode(s->player);
    if (log_ && k == 0) *log_ << "pass " << s->player << "\n";
    if (!t.state) {
      fault(k, "a pass before the lead");
      continue;
    }
    const rules::MoveResult r = rules::applyPass(*t.state, seat);
    if (r.error != rules::PlayError::None) fault(k, "seat " + std::to_string(s->player) + " passed: " + rules::describe(r.error));
    t.state = r.state;
  }
}

void OnlineReferee::noteEnd(int k) {
  engine::World& w = *worlds_[std::size_t(k)];
  Table& t = tables_[std::size_t(k)];
  // Set before any check, so that a game is judged once per table even when the check stops early.
  t.ended = true;
  // Copies are kept because this table may deal the next game, which clears seen, before the last
  // table has ended this one.
  t.endedLine = t.seen;
  t.endedDeal = t.deal;
  const rules::GameState& s = *t.state;
  if (!rules::isOver(s)) {
    fault(k, "the server ended a game that the rules go on with");
    return;
  }
  // standings_ still holds the scores from before this game, as only the fourth table adds to
  // them, so all four tables are tallied from the same start.
  rules::GameEnd end{s.hands, standings_, style_, partners_, s.key, s.turn, rules::isBlocked(s.line)};
  // The fixed seed gives every table's tally the same draws, so equal games come out equal.
  std::mt19937_64 draw(1);
  const rules::Tally tally = rules::tallyGame(end, draw);
  const table::TableClient* client = table::findTableClient(w);
  const int winner = client ? client->winner : -1;
  const int out = rules::seatOut(s);
  const bool tie = tally.nextLead == common::MatchWinner::DoubleSixRestart;
  // Online only 500 and 250 carry points to the table.
  const int pointsKept = rules::countsPoints(style_) ? 1 : 0;
  // When a seat went out, the server must name exactly that seat. A blocked game is either a tie
  // with its own code, or is won by a side, and then any seat on the side the tally chose will do.
  if (out != 0 ? winner != out * kCodeStep
               : tie ? winner != common::turn_code::kTie
                     : !rules::sameSide(seatOfCode(winner), int(tally.nextLead), partners_))
    fault(k, "the server named " + std::to_string(winner) + " the winner");
  // Every table's counters, seat code by seat code, are the match's scores as the rules keep them.
  for (int codeSeat = 1; codeSeat <= rules::kSeatCount; ++codeSeat) {
    const table::obj_player_parent* p = table::seat(w, placeOf(t, codeSeat));
    // The scores before this game plus its tally: 3 wins and 1 more must show as 4. Points stay
    // out of it in styles that do not count them.
    const rules::Standing want{standings_[rules::seatIndex(codeSeat)].wins + tally.seats[rules::seatIndex(codeSeat)].wins,
                               standings_[rules::seatIndex(codeSeat)].points + pointsKept * tally.seats[rules::seatIndex(codeSeat)].points};
    if (!p || p->wins != want.wins || p->count_500 != want.points)
      fault(k, "seat " + std::to_string(codeSeat * kCodeStep) + " shows " + (p ? std::to_string(p->wins) : "-") + " wins and " +
                   (p ? std::to_string(p->count_500) : "-") + " points, not " + std::to_string(want.wins) + " and " +
                   std::to_string(want.points));
  }
  if (++endsSeen_ < 4) return;
  // The last of the four tables to end the game: the four lines agree, and the match moves on.
  compareEnds();
  endsSeen_ = 0;
  ++games_;
  if (log_) *log_ << (out ? "out " + std::to_string(out * kCodeStep) : "blocked winner=" + std::to_string(winner))
                  << " key=" << (s.key ? 1 : 0) << "\n";
  for (int codeSeat = 1; codeSeat <= rules::kSeatCount; ++codeSeat) {
    rules::Standing& st = standings_[rules::seatIndex(codeSeat)];
    st.wins += tally.seats[rules::seatIndex(codeSeat)].wins;
    st.points += pointsKept * tally.seats[rules::seatIndex(codeSeat)].points;
  }
  // The tables were checked against the wins before this reset. Points stay, and the next game
  // must open with the double six.
  if (rules::loveIsBroken(style_, partners_, standings_)) {
    for (rules::Standing& st : standings_) st.wins = 0;
    nextLeader_ = 0;
  } else {
    // A tie calls for the double six again. Otherwise the seat that went out leads next, or after
    // a block the seat the server named.
    nextLeader_ = tie ? 0 : out != 0 ? out : seatOfCode(winner);
  }
}

void OnlineReferee::compareEnds() {
  for (int k = 1; k < 4; ++k) {
    if (tables_[std::size_t(k)].endedLine != tables_[0].endedLine) fault(k, "the line differs from table 1's");
    if (tables_[std::size_t(k)].endedDeal != tables_[0].endedDeal) fault(k, "the deal differs from table 1's");
  }
}

}  // namespace sim
