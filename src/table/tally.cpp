/*
 * Turns a finished game into results. script_tallyGame copies the state of the table into a
 * rules::GameEnd, lets rules::tallyGame work out the changes, and then writes them to the seats,
 * the controller and the saved character before the line is announced and the outcome shown. The
 * scoring itself stays in the rules code; the functions here gather its input and apply its
 * output.
 */
#include "table/tally.h"

#include <string>

#include "characters/char_record.h"
#include "characters/save_accesses.h"
#include "rules/tally.h"
#include "table/announcer.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/targets.h"
#include "table/turns.h"

namespace table {
namespace {

rules::GameEnd gameEnd(engine::World& world, const obj_startGame& game) {
  const common::GlobalState& g = world.globals;
  rules::GameEnd end;
  for (int number = 1; number <= rules::kSeatCount; ++number) end.hands[rules::seatIndex(number)] = heldTiles(world, number);
  end.standings = seatStandings(world);
  end.style = common::GameStyle(g.gameStyle);
  end.partners = g.teamPlay == 1;
  end.key = game.key == 1;
  end.turn = g.turn;
  end.blocked = g.blockedGame == 1;
  return end;
}

// Adds the changes to the running counters, so a second call for the same game would count it
// twice. A seat that is not in the room is skipped.
void applyToSeats(engine::World& world, const rules::Tally& t, bool blocked) {
  for (int number = 1; number <= rules::kSeatCount; ++number) {
    obj_player_parent* s = seat(world, number);
    if (!s) continue;
    const rules::SeatChange& c = t.seats[rules::seatIndex(number)];
    // The block test has counted the pips of a blocked line already.
    if (!blocked) s->block_count += t.pipsLeft[rules::seatIndex(number)];
    s->wins += c.wins;
    s->count_500 += c.points;
    if (c.face == rules::Face::Winning) s->playWinAnimation = 1;
    if (c.face == rules::Face::Losing) s->playLossAnimation = 1;
  }
  if (obj_player1* local = world.findFirst<obj_player1>()) {
    local->losses += t.local.losses;
    local->blocks += t.local.blocks;
    local->block_wins += t.local.blockWins;
    local->key_wins += t.local.keyWins;
    // The two love values replace the old ones instead of adding to them, and an absent value
    // leaves the field as it was.
    if (t.local.lovesGiven) local->lGiven = *t.local.lovesGiven;
    if (t.local.loveReceived) local->lRecieved = *t.local.loveReceived;
  }
}

// The fields of d are differences: a record with 10 wins and a change of 1 ends at 11.
void addToCharacter(characters::CharRecord& c, const rules::CharacterChange& d) {
  c.wins += d.wins;
  c.gamesLost += d.gamesLost;
  c.blocks += d.blocks;
  c.blockWins += d.blockWins;
  c.keyWins += d.keyWins;
  c.setWins += d.setWins;
  c.setsLost += d.setsLost;
  c.loveGiven += d.loveGiven;
  c.loveRecieved += d.loveRecieved;
  c.wins500 += d.wins500;
  c.lost500 += d.lost500;
  c.wins250 += d.wins250;
  c.lost250 += d.lost250;
  c.score += d.score;
}

void showOutcome(engine::World& world, const obj_startGame& game) {
  // One of three things appears: a key win takes precedence over the outcome caption, and the
  // continue button is created here only when there is neither.
  if (game.key == 1) {
    showBanner(world, "Key!", kKeyBannerFrames);
  } else if (const std::string outcome = outcomeCaption(world); !outcome.empty()) {
    showBanner(world, outcome, kOutcomeBannerFrames);
  } else {
    world.instance_create<obj_contBtn>(kContinueX, kContinueY);
  }
}

}  // namespace

// The braces zero every entry first, so a seat missing from the room counts as 0 wins and 0
// points.
rules::PerSeat<rules::Standing> seatStandings(engine::World& world) {
  rules::PerSeat<rules::Standing> standings{};
  for (int number = 1; number <= rules::kSeatCount; ++number)
    if (const obj_player_parent* s = seat(world, number)) standings[rules::seatIndex(number)] = {s->wins, s->count_500};
  return standings;
}

void script_tallyGame(obj_startGame& game) {
  engine::World& world = game.world();
  world.destroyAll<obj_add_parent>();
  const bool blocked = world.globals.blockedGame == 1;
  // The input is gathered before applyToSeats runs, so the rules see the standings without this
  // game. In the other order a seat going from 2 wins to 3 would be handed over as 3 and have the
  // win counted again.
  const rules::Tally t = rules::tallyGame(gameEnd(world, game), world.random.generator());
  applyToSeats(world, t, blocked);
  // Kept on the controller because a later start reads it to choose who leads in single play.
  game.matchWinner = int(t.nextLead);
  game.setOver = int(t.setOver());
  game.over500 = int(t.over500());
  game.over250 = int(t.over250());
  // Statistics, points and a promotion they earn, in one access of the save file.
  characters::script_saveGameResult(world, world.globals.charCreate,
                                    [&](characters::CharRecord& c) { addToCharacter(c, t.character); });
  announce(world, scriptOf(t.line));
  showOutcome(world, game);
}

}  // namespace table
