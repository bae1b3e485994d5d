/*
 * Plays dominoes through the real table room one frame at a time and checks each event against the
 * rules. startTable sets the globals and enters the room; playGames then repeats three steps: the
 * LocalPlayer sets the pointer, the world runs a frame, the Referee looks at the result. Player
 * and referee share nothing but the world, and the referee advances a rules state of its own from
 * the changes it sees in the globals, the seats and the controller. It also acts once: without a
 * game style it sets the alarm that starts the next game. The loop ends at the wanted count, on a
 * fault or on a stall.
 */
#include "tools/sim/table_sim.h"

#include <algorithm>
#include <sstream>

#include "characters/char_record.h"
#include "characters/save_accesses.h"
#include "common/sprite_catalog.h"
#include "rules/hand.h"
#include "rules/tally.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/match_end.h"
#include "table/pass_button.h"
#include "table/results_room.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/targets.h"
#include "table/tile.h"
#include "table/turns.h"

namespace sim {
namespace {

constexpr double kLiftY = 480;  // above the hand row, where a carried tile touches nothing
// Carry sets this count and Hold takes it down once a frame, so the release comes three frames
// after the tile reaches its target, or sooner if the tile is already played.
constexpr int kHoldFrames = 2;
constexpr int kNextGameFrames = 2;
constexpr const char* kTable = "room0";

// What the style choice does before it enters the table: Quick Game is cut throat only.
void chooseStyle(engine::World& world, common::GameStyle style, bool partners) {
  auto& g = world.globals;
  g.gameStyle = int(style);
  g.teamPlay = partners && style != common::GameStyle::QuickGame ? 1 : 0;
}

// The seat that leads the next game as the controller has it after the tally; 0 for the double six.
int leaderAfterTally(int matchWinner) {
  // Whatever is not a seat number becomes 0, so a tie's restart value leads back to the double
  // six.
  return matchWinner >= 1 && matchWinner <= rules::kSeatCount ? matchWinner : 0;
}

// Only presses: the caller must set Step::PassUp so that the next beforeFrame releases. The
// sprite's half size is added to x and y, so a button at x 40 with a width of 100 is pressed at
// 90.
void clickCentreOf(engine::World& world, const engine::Instance& button) {
  const common::SpriteInfo* info = common::findSprite(button.sprite_index);
  world.input.setPointer(button.x + (info ? info->width / 2.0 : 1), button.y + (info ? info->height / 2.0 : 1));
  world.input.leftDown();
}

const char* endName(rules::End end) { return end == rules::End::Top ? "top" : "bottom"; }

std::string joined(const rules::PerSeat<int>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  return out.str();
}

}  // namespace

// Without a style the table is set to Straight Six and no character is made.
void startTable(engine::World& world, const Options& options) {
  auto& g = world.globals;
  g.gameType = int(common::GameType::SinglePlayer);
  const bool matches = options.style != common::GameStyle::None;
  chooseStyle(world, matches ? options.style : common::GameStyle::StraightSix, options.partners);
  g.gameDifficulty = int(options.level == Level::Hard ? common::GameDifficulty::Hard : common::GameDifficulty::Easy);
  g.userName = "Player";
  if (matches) {
    // A character of its own, so that every game end is saved and promotions come as they would.
    characters::CharRecord player;
    player.name = g.userName;
    characters::createCharacter(world, 1, player);
    g.charCreate = 1;
    g.rank = player.rank;
  }
  // Seeded before the room starts, so that what the room draws while starting already follows from
  // the seed.
  world.random.fixSeed(options.seed);
  world.start(kTable);
}

// If the tile has no instance the step stays Idle, and the next frame chooses again. The tile is
// kept by id and looked up at every step, since it may be gone by then.
void LocalPlayer::startDrag(engine::InstanceId tile, bool top) {
  const table::obj_d_parent* t = table::tileById(world_, tile);
  if (!t) return;
  tile_ = tile;
  top_ = top;
  world_.input.setPointer(t->x, t->y);
  world_.input.leftDown();
  step_ = Step::Lift;
}

// Online the server names the seat on turn, and the seat has not moved yet on it.
bool LocalPlayer::humansTurn(const table::obj_player1& human) const {
  if (world_.globals.gameType != int(common::GameType::Online)) return world_.globals.turn == 1;
  const table::TableClient* client = table::findTableClient(world_);
  return client && client->currentTurn == human.player && human.played == 0;
}

// True means this call has used the frame and beforeFrame must not also choose a move.
bool LocalPlayer::carryOnMatch() {
  auto& g = world_.globals;
  if (world_.room() == "gameStyleSelect" && g.gameType != int(common::GameType::Online)) {
    // teamPlay is read before chooseStyle writes it, so partners stay partners from one match to
    // the next.
    chooseStyle(world_, style_, g.teamPlay == 1);
    world_.room_goto(kTable);
    return true;
  }
  const table::obj_contBtn* button = world_.findFirst<table::obj_contBtn>();
  if (!button || g.pauseEvents != 0 || world_.exists<table::obj_loveStatus>()) return false;
  // Pressed once: the next game is on its way.
  if (const table::obj_startGame* game = table::controller(world_); game && game->alarmValue(table::start_timer::kNextGame) > 0)
    return false;
  clickCentreOf(world_, *button);
  step_ = Step::PassUp;
  return true;
}

// One pointer step per call, because the table sees input only when a frame runs. A full drag is:
// press, lift, carry, two holds, release; the seventh call is free to decide again.
void LocalPlayer::beforeFrame() {
  engine::Input& input = world_.input;
  const table::obj_d_parent* tile = table::tileById(world_, tile_);
  switch (step_) {
    case Step::Lift:
      // If the tile is gone the pointer stays put but the steps go on, so the button is still
      // released.
      if (tile) input.setPointer(tile->x, kLiftY);
      step_ = Step::Carry;
      return;
    case Step::Carry: {
      const engine::Instance* target = top_ ? static_cast<engine::Instance*>(world_.findFirst<table::obj_addTop>())
                                            : world_.findFirst<table::obj_addBottom>();
      // With no target in the room the tile is let go where the pointer already is.
      if (target) input.setPointer(target->x, target->y);
      step_ = Step::Hold;
      holdFrames_ = kHoldFrames;
      return;
    }
    case Step::Hold:
      if (--holdFrames_ <= 0 || (tile && tile->played == 1)) step_ = Step::Drop;
      return;
    case Step::Drop:
    case Step::PassUp:
      input.leftUp();
      step_ = Step::Idle;
      return;
    case Step::Idle: break;
  }
  if (style_ != common::GameStyle::None && carryOnMatch()) return;
  const auto& g = world_.globals;
  const table::obj_startGame* game = table::controller(world_);
  table::obj_player1* human = world_.findFirst<table::obj_player1>();
  // Any of these unmet means waiting: the frame runs without new input.
  if (!game || !human || game->playMatch != 1 || !humansTurn(*human) || g.playSix != 0 || g.playPose != 0) return;
  const rules::Hand hand = table::heldTiles(world_, 1);
  // The rules speak of tile numbers, the table of instance ids; this finds the id in seat 1's
  // hand, or kNoone.
  auto idOf = [&](int number) {
    for (const int id : g.p1domID)
      if (const table::obj_d_parent* t = table::tileById(world_, id); t && t->number == number) return id;
    return engine::kNoone;
  };
  if (human->pose == 1) {
    // A lead may be any held tile and goes to the top target, the same end that noteLead replays.
    if (!hand.empty()) startDrag(idOf(hand[random_() % hand.size()]), true);
    return;
  }
  // The choice comes from the rules, not from what the table offers, so a table that will not take
  // a legal tile shows up as a stall.
  const std::vector<rules::Move> moves = rules::legalMoves(hand, g.gameBoard);
  if (!moves.empty()) {
    const rules::Move move = moves[random_() % moves.size()];
    startDrag(idOf(move.tile), move.end == rules::End::Top);
    return;
  }
  const table::obj_passBtn* button = world_.findFirst<table::obj_passBtn>();
  if (!button || button->passCheck_ != 0) return;
  clickCentreOf(world_, *button);
  step_ = Step::PassUp;
}

Referee::Referee(engine::World& world, const Options& options, std::ostream* log)
    : world_(world), options_(options), log_(log) {}

// A fault makes Summary::ok false and so ends the run, but the checks left in the same frame still
// run and may add more.
void Referee::fault(const std::string& what) {
  std::ostringstream out;
  out << "game " << summary_.games + 1 << ", frame " << world_.frameCount() << ": " << what;
  summary_.faults.push_back(out.str());
  if (log_) *log_ << "fault " << what << "\n";
}

// Searches the hands as dealt, so a tile is still found after it has been played.
int Referee::holderOf(int tile) const { return rules::seatHolding(deal_, tile); }

const table::obj_player_parent* Referee::seatAt(int seat) {
  engine::InstanceId& id = seats_[rules::seatIndex(seat)];
  // A cached id whose instance is gone or is no seat fails the cast, and the seat is searched for
  // again.
  if (auto* known = dynamic_cast<table::obj_player_parent*>(world_.find(id))) return known;
  const table::obj_player_parent* found = table::seat(world_, seat);
  id = found ? found->id : engine::kNoone;
  return found;
}

void Referee::noteDeal() {
  auto& g = world_.globals;
  dealIds_ = g.p1domID;
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) deal_[rules::seatIndex(seat)] = g.playerTiles(seat);
  // No state exists until the lead is seen; notePasses relies on this to catch a pass that comes
  // too early.
  state_.reset();
  seen_.clear();
  ended_ = false;
  // Takes the counters as they stand as the baseline, so passes counted before this deal are not
  // replayed in it.
  for (int seat = 1; seat <= rules::kSeatCount; ++seat)
    if (const table::obj_player_parent* s = table::seat(world_, seat)) passes_[rules::seatIndex(seat)] = s->pass;
  if (log_) {
    *log_ << "deal";
    for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
      *log_ << " h" << seat << "=";
      const rules::Hand& hand = deal_[rules::seatIndex(seat)];
      for (std::size_t i = 0; i < hand.size(); ++i) *log_ << (i ? "," : "") << hand[i];
    }
    *log_ << "\n";
  }
}

void Referee::noteLead(int tile) {
  const int seat = holderOf(tile);
  if (log_) *log_ << "lead " << seat << " " << tile << "\n";
  if (expectedLeader_ == 0) {
    if (tile != rules::kDoubleSix) fault("the game opened with " + std::to_string(tile) + ", not the double six");
    state_ = rules::openWithDoubleSix(deal_);
    return;
  }
  if (seat != expectedLeader_)
    fault("seat " + std::to_string(seat) + " led instead of seat " + std::to_string(expectedLeader_));
  // The seat that really led is used, even if it was the wrong one, so that the replay can follow
  // the table.
  const rules::MoveResult r = rules::applyMove(rules::openWithLead(deal_, seat), seat, {tile, rules::End::Top});
  if (r.error != rules::PlayError::None) fault(std::string("lead refused: ") + rules::describe(r.error));
  state_ = r.state;
}

// Needs a state and a line exactly two numbers longer than seen_, which afterFrame checks.
void Referee::notePlay() {
  const rules::Board& line = world_.globals.gameBoard;
  const std::size_t n = line.size();
  // If the line without its first two numbers is the old line, the tile went on top. From 6,6 to
  // 5,6,6,6 the rest is 6,6: top. From 6,6 to 6,6,6,5 the rest is 6,5: bottom. Both ends could
  // match only if a tile were repeated.
  const bool top = std::equal(line.begin() + 2, line.end(), seen_.begin(), seen_.end());
  const int tile = top ? rules::tileOf(line[0], line[1]) : rules::tileOf(line[n - 2], line[n - 1]);
  const rules::End end = top ? rules::End::Top : rules::End::Bottom;
  const int seat = holderOf(tile);
  if (log_) *log_ << "play " << seat << " " << tile << " " << endName(end) << "\n";
  const rules::MoveResult r = rules::applyMove(*state_, seat, {tile, end});
  if (r.error != rules::PlayError::None)
    fault("seat " + std::to_string(seat) + " played " + std::to_string(tile) + ": " + rules::describe(r.error));
  state_ = r.state;
}

void Referee::notePasses() {
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
    const table::obj_player_parent* s = seatAt(seat);
    int& counted = passes_[rules::seatIndex(seat)];
    if (!s || s->pass == counted) continue;
    if (s->pass != counted + 1) fault("seat " + std::to_string(seat) + " counted more than one pass at once");
    // Updated before the checks below, so a refused pass is reported once and not every frame.
    counted = s->pass;
    lastEvent_ = world_.frameCount();
    if (log_) *log_ << "pass " << seat << "\n";
    if (!state_) {
      fault("seat " + std::to_string(seat) + " passed before the lead");
      continue;
    }
    const rules::MoveResult r = rules::applyPass(*state_, seat);
    if (r.error != rules::PlayError::None) fault("seat " + std::to_string(seat) + " passed: " + rules::describe(r.error));
    state_ = r.state;
  }
}

void Referee::noteEnd(int nextLead) {
  // Set before the early return, otherwise the same end would be noted again on the next frame.
  ended_ = true;
  ++summary_.games;
  table::obj_startGame& game = *table::controller(world_);
  if (!state_ || !rules::isOver(*state_)) {
    fault("the table ended a game that the rules go on with");
    return;
  }
  const rules::GameState& s = *state_;
  rules::PerSeat<int> pips{};
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) pips[rules::seatIndex(seat)] = rules::pipCount(rules::handOf(s, seat));
  if ((game.key == 1) != s.key) fault("the table's key differs from the rules' key");
  // 0 means that no seat went out, which in a finished game leaves only a blocked line.
  const int out = rules::seatOut(s);
  const bool blocked = world_.globals.blockedGame == 1;
  if (out == 0 && !blocked) fault("the rules see a blocked line that the table did not block");
  rules::GameEnd end{s.hands, {}, common::GameStyle::StraightSix, world_.globals.teamPlay == 1, s.key, s.turn, blocked};
  // A copy of the generator: the referee's own count must not change what the table draws next.
  std::mt19937_64 draw = world_.random.generator();
  // Only nextLead is used from this tally, to tell a tie from a win.
  const rules::Tally tally = rules::tallyGame(end, draw);
  const bool tie = tally.nextLead == common::MatchWinner::DoubleSixRestart;
  if (out != 0) {
    ++summary_.won;
    if (log_) *log_ << "out " << out << " key=" << (s.key ? 1 : 0) << " pips=" << joined(pips) << "\n";
  } else {
    ++summary_.blocked;
    if (tie) ++summary_.ties;
    if (log_)
      *log_ << "blocked winner=" << (tie ? std::string("tie") : std::to_string(nextLead)) << " pips=" << joined(pips)
            << "\n";
  }
  // Pip counts are compared in blocked games only, and a seat without an instance is passed over.
  for (int seat = 1; seat <= rules::kSeatCount; ++seat)
    if (const table::obj_player_parent* p = table::seat(world_, seat); p && blocked && p->block_count != pips[rules::seatIndex(seat)])
      fault("seat " + std::to_string(seat) + " counted " + std::to_string(p->block_count) + " pips, not " +
            std::to_string(pips[rules::seatIndex(seat)]));
  // The next lead is checked against the leader the table itself named, not against the tally
  // above.
  expectedLeader_ = leaderAfterTally(nextLead);
  // With a style the player presses the continue button instead. After the last wanted game no
  // alarm is set.
  if (!playsMatches() && summary_.games < options_.games) game.setAlarm(table::start_timer::kNextGame, kNextGameFrames);
}

void Referee::noteResults() {
  // The results room lasts many frames; resultsSeen_ counts it once and is cleared when a new
  // controller appears.
  if (world_.room() != "game_results" || resultsSeen_) return;
  resultsSeen_ = true;
  ++summary_.matches;
  const bool won = table::matchWon(world_.globals.resultss);
  ++(won ? summary_.matchesWon : summary_.matchesLost);
  lastEvent_ = world_.frameCount();
  if (log_) *log_ << "match " << (won ? "won" : "lost") << "\n";
}

// The order matters: a lead is looked up in the deal, a pass is replayed on the line as it now
// stands, and the end needs the state with all of these applied.
void Referee::afterFrame() {
  const auto& g = world_.globals;
  const long frame = world_.frameCount();
  // Deals, line changes, passes, game ends and results all move lastEvent_; 10,000 quiet frames
  // are still allowed, the next one is a stall.
  if (frame - lastEvent_ > kStallFrames) summary_.stalled = true;
  noteResults();
  const table::obj_startGame* game = table::controller(world_);
  if (!game) return;  // between matches
  if (game->id != table_) {
    table_ = game->id;
    resultsSeen_ = false;
    expectedLeader_ = 0;  // a match opens with the double six
  }
  // The ids must differ and make a full hand, so a changed but shorter list is not taken for a new
  // deal.
  if (g.p1domID != dealIds_ && g.p1domID.size() == std::size_t(rules::kHandSize)) {
    noteDeal();
    lastEvent_ = frame;
  }
  if (g.gameBoard != seen_) {
    // A tile is two numbers: empty to two is the lead, two more is a play, and a line cleared to
    // empty is no fault.
    if (seen_.empty() && g.gameBoard.size() == 2) noteLead(rules::tileOf(g.gameBoard[0], g.gameBoard[1]));
    else if (state_ && g.gameBoard.size() == seen_.size() + 2) notePlay();
    else if (!g.gameBoard.empty()) fault("the line changed by more than one tile");
    // The table's line is taken over even after a fault, so one bad change is not reported on
    // every later frame.
    seen_ = g.gameBoard;
    if (state_ && !seen_.empty() && state_->line != seen_) fault("the table's line differs from the rules' line");
    lastEvent_ = frame;
  }
  notePasses();
  // The game is over once the table says so and the tally has named who leads next.
  if (game->matchResults == 1 && !ended_ && game->matchWinner != int(common::MatchWinner::None)) {
    noteEnd(game->matchWinner);
    lastEvent_ = frame;
  }
  // The continue press that breaks the Tavrin love reopens the next game with the double six.
  if (ended_ && game->matchResults == 1) expectedLeader_ = leaderAfterTally(game->matchWinner);
}

Summary playGames(engine::World& world, const Options& options, std::ostream* log) {
  // The player draws from a generator of its own, so its choices use up none of the table's draws.
  LocalPlayer player(world, options.seed ^ 0x9e3779b97f4a7c15ull, options.style);
  Referee referee(world, options, log);
  // Takes in the table as it stands before the first frame, so a deal already made is known when
  // play starts.
  referee.afterFrame();
  while (!referee.done()) {
    player.beforeFrame();
    world.runFrame();
    referee.afterFrame();
  }
  return referee.summary();
}

}  // namespace sim
