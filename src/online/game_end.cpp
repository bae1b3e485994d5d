// The end of an online game: the server's winner, key and points move the seats' counters on, the set
// or the target is decided as single play decides it, the announcer speaks and the banner shows.

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/match_relay.h"
#include "rules/served_game_end.h"
#include "shell/magnified_view.h"
#include "shell/room_numbers.h"
#include "table/announcer.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/targets.h"
#include "table/tally.h"
#include "table/tile.h"

namespace online {
namespace {

// The seat 1 to 4 whose code is `code`; 0 for none.
int seatNumberOf(engine::World& world, int code) {
  for (int number = 1; number <= 4; ++number)
    if (const table::obj_player_parent* s = table::seat(world, number); s && code != 0 && s->player == code) return number;
  return 0;
}

void stopPlay(engine::World& world, table::obj_startGame& game) {
  world.destroyAll<table::obj_add_parent>();
  world.forEach<table::obj_d_parent>([](table::obj_d_parent& tile) {
    if (tile.isPlaceholder()) tile.visible = false;
    else tile.image_index = table::kFaceUp;
  });
  shell::magnifiedViewOff(world);
  game.matchResults = 1;
  game.playMatch = 0;
}

void applyToSeats(engine::World& world, const rules::ServedTally& t) {
  for (int number = 1; number <= 4; ++number) {
    table::obj_player_parent* s = table::seat(world, number);
    if (!s) continue;
    const rules::ServedSeatChange& c = t.seats[rules::seatIndex(number)];
    s->wins += c.wins;
    s->losses += c.losses;
    s->count_500 += c.points;
    s->blocks += c.blocks;
    s->block_wins += c.blockWins;
    if (c.face == rules::Face::Winning) s->playWinAnimation = 1;
    if (c.face == rules::Face::Losing) s->playLossAnimation = 1;
  }
  if (table::obj_player1* local = world.findFirst<table::obj_player1>()) {
    local->key_wins += t.localKeyWins;
    if (t.lovesGiven) local->lGiven = *t.lovesGiven;
    if (t.loveReceived) local->lRecieved = *t.loveReceived;
  }
}

void showOutcome(engine::World& world, common::GameStyle style, bool key) {
  if (key) {
    table::showBanner(world, "Key!", table::kKeyBannerFrames);
  } else if (const std::string outcome = table::outcomeCaption(world); !outcome.empty()) {
    table::showBanner(world, outcome, table::kOutcomeBannerFrames);
  } else if (style == common::GameStyle::QuickGame) {
    world.instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY);
  } else {
    world.instance_create<table::oMplayNextGameMsg>(0, 0);
  }
}

void endGame(oBroadClient& client, int winner, bool key, int points, bool blocked) {
  engine::World& w = client.world();
  if (w.room() != shell::roomName(common::RoomNumber::room0)) return;
  table::obj_startGame* game = table::controller(w);
  // A game end for no game in play (a second one, or one before the deal) has nothing to end.
  if (!game || game->playMatch != 1) return;
  client.winner = winner;
  if (blocked) w.globals.blockedGame = 1;
  stopPlay(w, *game);
  // The style of the room as the server described it: the global one may already be cleared by a Yes
  // to leaving.
  const common::GameStyle style = client.matchStyle();
  rules::ServedGameEnd end;
  end.style = style;
  end.partners = w.globals.teamPlay == 1;
  end.winner = seatNumberOf(w, winner);
  end.tie = blocked && winner == common::turn_code::kTie;
  end.key = key && !blocked;
  end.points = rules::countsPoints(style) ? points : 0;
  end.blocked = blocked;
  end.seatOnTurn = seatNumberOf(w, client.currentTurn);
  end.standings = table::seatStandings(w);
  const rules::ServedTally t = rules::tallyServedGame(end);
  // A winner that names no seat changes no counter; the table still moves on to the next game.
  if (t.counted) {
    applyToSeats(w, t);
    game->setOver = int(t.setOver());
    game->over500 = int(t.over500(style));
    game->over250 = int(t.over250(style));
    table::announce(w, table::scriptOf(t.line));
  }
  showOutcome(w, style, t.counted && end.key);
}

}  // namespace

void answer(oBroadClient& client, const protocol::StatusGameWon& won) {
  endGame(client, won.winner, won.key == 1, won.points.value_or(0), false);
}

void answer(oBroadClient& client, const protocol::StatusGameBlocked& blocked) {
  endGame(client, blocked.winner, false, blocked.points.value_or(0), true);
}

}  // namespace online
