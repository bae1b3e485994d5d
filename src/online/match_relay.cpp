/*
 * Applies the server's turn, tile, lead, pass and deal messages to the table, one answer()
 * overload for each. The moves name no seat: the last turn code stored in currentTurn decides
 * which remote seat a tile, lead or pass belongs to, so the turn must be stored before its move
 * arrives. Moves are shown only at the table, during a game, and when they fit the board. A new
 * deal is taken only between games; it refills the seat lists and then starts the next game
 * through an alarm.
 */
#include "online/match_relay.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/seat_checks.h"
#include "rules/board.h"
#include "rules/hand.h"
#include "shell/room_numbers.h"
#include "table/laying.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/turns.h"

namespace online {
namespace {

constexpr int kNextDealFrames = 2;
constexpr int kPassFrames = 60;

bool atTable(engine::World& world) { return world.room() == shell::roomName(common::RoomNumber::room0); }

// The remote seat (2 to 4) on turn, or null when the turn is the local player's or nobody's.
table::obj_player_parent* remoteSeatOnTurn(oBroadClient& client) {
  // Seat 1 is left out, so a move message that arrives on the local player's turn finds no seat
  // and moves no tile.
  for (int number = 2; number <= 4; ++number)
    if (table::obj_player_parent* s = table::seat(client.world(), number); s && s->player == client.currentTurn) return s;
  return nullptr;
}

bool gameInPlay(engine::World& world) {
  const table::obj_startGame* game = table::controller(world);
  // stopPlay sets playMatch to 0 when a game ends, so moves that arrive after the end are dropped.
  return game && game->playMatch == 1;
}

}  // namespace

void answer(oBroadClient& client, const protocol::StatusTurn& turn) {
  engine::World& w = client.world();
  if (!atTable(w)) return;
  client.currentTurn = turn.turnCode;
  // Clears the mark that a shown pass sets, ready for the next seat's move.
  if (table::obj_startGame* game = table::controller(w)) game->otherPlayed = 0;
}

void answer(oBroadClient& client, const protocol::StatusTilePlayed& played) {
  engine::World& w = client.world();
  if (!atTable(w)) return;
  // Stored before the checks, so the client keeps the last message's tile, end and angle even when
  // the move is dropped.
  client.dObj = played.tile;
  client.locX = played.end;
  client.angle = played.angle;
  table::obj_player_parent* mover = remoteSeatOnTurn(client);
  // End 0 is the top and 1 the bottom. Larger values must stop here, because the choice below
  // would take a 2 for the bottom.
  if (!mover || !gameInPlay(w) || played.end > 1) return;
  table::obj_d_parent* tile = table::heldTile(w, mover->seatNumber(), played.tile);
  if (!tile) return;
  tile->image_angle = 0;
  // When the line refuses the tile no glide starts, and domObj and moveDomino keep their earlier
  // values.
  if (!table::layOnLine(w, *tile, {played.tile, played.end == 0 ? rules::End::Top : rules::End::Bottom})) return;
  // A tile still gliding stops where it is: the new one takes the glide over.
  client.domObj = tile->id;
  client.moveDomino = 1;
}

void answer(oBroadClient& client, const protocol::StatusPosePlayed& pose) {
  engine::World& w = client.world();
  if (!atTable(w)) return;
  client.dObj = pose.tile;
  client.locX = pose.end;
  client.angle = pose.angle;
  table::obj_player_parent* leader = remoteSeatOnTurn(client);
  // A lead fits only an empty board, where a pass needs one with tiles on it.
  if (!leader || !gameInPlay(w) || !w.globals.gameBoard.empty() || w.globals.playPose == 1 || w.globals.playSix == 1)
    return;
  if (table::obj_d_parent* tile = table::heldTile(w, leader->seatNumber(), pose.tile)) table::startLeadGlide(w, *tile);
}

void answer(oBroadClient& client, const protocol::StatusPassed&) {
  engine::World& w = client.world();
  if (!atTable(w)) return;
  table::obj_player_parent* passer = remoteSeatOnTurn(client);
  // Only a seat with nothing to play passes.
  if (!passer || !gameInPlay(w) || w.globals.gameBoard.empty() || table::holdsMatchingTile(w, passer->seatNumber()))
    return;
  table::showPass(w, passer->seatNumber());
  passer->pass += 1;
  passer->setAlarm(table::seat_timer::kEndOfPass, kPassFrames);
  if (table::obj_startGame* game = table::controller(w)) game->otherPlayed = 1;
  // A pass has no glide to wait for, so it is acknowledged at once; one dropped by the checks
  // above sends nothing.
  client.SendMoveShown();
}

void answer(oBroadClient& client, const protocol::StatusNextDeal& deal) {
  engine::World& w = client.world();
  // Set before the room check, so the seat count is kept even away from the table.
  client.sprites = static_cast<int>(deal.seats.size());
  if (!atTable(w)) return;
  table::obj_startGame* game = table::controller(w);
  if (!game || game->playMatch == 1) return;
  // Checked before the lists below are cleared, so a refused deal does not leave them half filled.
  if (!dealPlayable(deal.seats, w.globals.userName)) return client.network_fail();
  client.initialSprites.clear();
  w.globals.player_info.clear();
  client.arrSize = 0;
  client.currentTurn = deal.turnCode;
  // Both lists get the same layout, so an index means the same entry in each. A seat with code 5,
  // name Ann and tiles 3 and 9 adds "5", "Ann", "3", "9" to player_info and 5, 0, 3, 9 to
  // initialSprites, and raises arrSize by 4.
  for (const protocol::SeatDeal& seat : deal.seats) {
    std::vector<std::string> values{std::to_string(seat.seatCode), seat.name};
    client.initialSprites.push_back(seat.seatCode);
    client.initialSprites.push_back(0);  // the name's place: the work list keeps numbers only
    for (const std::uint8_t tile : seat.tiles) {
      values.push_back(std::to_string(tile));
      client.initialSprites.push_back(tile);
    }
    for (std::string& value : values) {
      w.globals.player_info.push_back(std::move(value));
      ++client.arrSize;
    }
  }
  // Set last, so the lists are complete when the timer fires two frames later.
  game->setAlarm(table::start_timer::kNextGame, kNextDealFrames);
}

}  // namespace online
