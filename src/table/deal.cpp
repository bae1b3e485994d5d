/*
 * Prepares a game in steps that build on each other: the lists are emptied, the hands filled with
 * tile numbers, tile objects made from those numbers, and the holder of the double six found. The
 * hands come from a local shuffle in single play and from the text records in player_info online.
 * The tile objects must exist before the double six is looked for, since it is marked on the
 * object as well as found in the hands.
 */
#include "table/deal.h"

#include <algorithm>
#include <array>
#include <string>

#include "rules/deal.h"
#include "rules/tiles.h"
#include "table/seat_layout.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/tile.h"

namespace table {
namespace {

void dealShuffled(obj_startGame& game) {
  auto& g = game.world().globals;
  std::array<int, rules::kTileCount> shuffled{};
  const rules::Deal deal = rules::dealTiles(game.world().random.generator(), shuffled);
  game.randDomino.assign(shuffled.begin(), shuffled.end());
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) g.playerTiles(seat) = deal[std::size_t(rules::seatIndex(seat))];
}

// The position of the last value of `player_info` equal to `name`, or -1.
int lastIndexOf(const std::vector<std::string>& info, const std::string& name) {
  // Searched from the end, so that when a name occurs more than once its latest record counts.
  for (int i = int(info.size()) - 1; i >= 0; --i)
    if (info[std::size_t(i)] == name) return i;
  return -1;
}

// The seven tile numbers after position `at`; empty when the record is cut short or holds a value
// that is no tile, so that a damaged record deals nothing rather than a wrong hand.
std::vector<int> tilesAfter(const std::vector<std::string>& info, int at) {
  std::vector<int> tiles;
  for (int k = 1; k <= rules::kHandSize; ++k) {
    const std::size_t i = std::size_t(at + k);
    if (i >= info.size()) return {};
    std::size_t used = 0;
    int value = -1;
    try {
      // stoi throws on text without a leading number and on values out of range, and both end in
      // an empty hand.
      value = std::stoi(info[i], &used);
    } catch (const std::exception&) {
      return {};
    }
    // stoi stops at the first odd character: "12x" gives 12 with 2 of 3 characters used, so it is
    // refused here.
    if (used != info[i].size() || value < 0 || value >= rules::kTileCount) return {};
    tiles.push_back(value);
  }
  return tiles;
}

void dealFromSeatRecords(engine::World& world) {
  auto& g = world.globals;
  const int own = lastIndexOf(g.player_info, g.userName);
  // A name that is not found leaves the hand as script_set made it, empty.
  if (own >= 0) g.player1 = tilesAfter(g.player_info, own);
  for (int seatNumber = 2; seatNumber <= 4; ++seatNumber) {
    const obj_player_parent* s = seat(world, seatNumber);
    if (!s) continue;
    const int at = lastIndexOf(g.player_info, s->playerTag);
    if (at > 0) g.playerTiles(seatNumber) = tilesAfter(g.player_info, at);
  }
}

}  // namespace

void script_init(engine::World& world) {
  auto& g = world.globals;
  // The shuffle list belongs to single play; online it is left untouched.
  if (obj_startGame* game = controller(world); game && !onlineMatch(world)) game->randDomino.clear();
  g.gameBoard.clear();
  for (int seat = 1; seat <= 4; ++seat) {
    g.playerTiles(seat).clear();
    g.playerDomIds(seat).clear();
  }
}

void script_set(obj_startGame& game) {
  engine::World& world = game.world();
  for (int seat = 1; seat <= 4; ++seat) world.globals.playerTiles(seat).clear();
  if (onlineMatch(world)) dealFromSeatRecords(world);
  else dealShuffled(game);
}

// Appends to p1domID, so script_init must have emptied the id lists or the last game's ids stay in
// front.
void script_initPlayerHand(engine::World& world) {
  auto& g = world.globals;
  for (std::size_t j = 0; j < g.player1.size(); ++j) {
    // Seven tiles stand at x 280, 341 and so on up to 646. Marking them playerHand is what opens
    // them to pressing and dragging.
    obj_d_parent& tile = createTile(world, g.player1[j], kHandRowX + kHandSlotStep * double(j), kHandRowY);
    tile.playerHand = 1;
    g.p1domID.push_back(tile.id);
  }
}

void script_initOtherHands(engine::World& world, int seat) {
  auto& g = world.globals;
  const TablePoint first = seatLayout(seat).firstTile;
  const std::vector<int>& tiles = g.playerTiles(seat);
  for (std::size_t j = 0; j < tiles.size(); ++j) {
    const obj_d_parent& tile = createTile(world, tiles[j], first.x + kOtherHandStep * double(j), first.y);
    g.playerDomIds(seat).push_back(tile.id);
  }
}

void script_findDoubleSix(obj_startGame& game) {
  engine::World& world = game.world();
  auto& g = world.globals;
  auto holds = [&](int seat) {
    const std::vector<int>& hand = g.playerTiles(seat);
    return std::find(hand.begin(), hand.end(), rules::kDoubleSix) != hand.end();
  };
  obj_27* six = world.findFirst<obj_27>();
  const bool humanHolds = holds(1);
  if (humanHolds && six) world.instance_create<obj_dMask>(six->homeX, six->homeY);
  if (onlineMatch(world)) {
    if (TableClient* client = findTableClient(world)) {
      // canPose is set before the request goes out, so the client already knows whether the human
      // leads.
      client->canPose = humanHolds ? 1 : 0;
      client->requestDoubleSix();
    }
    if (humanHolds)
      if (obj_player_parent* p = seat(world, 1)) p->played = 1;
  } else {
    // Seat 4 is what remains when seats 1 to 3 do not hold it; its hand is not searched.
    g.turn = humanHolds ? 1 : holds(2) ? 2 : holds(3) ? 3 : 4;
  }
  if (six) {
    six->image_angle = 0;
    // Counted as played from the start, so that the human cannot pick it up: it glides to the
    // centre by itself.
    six->played = 1;
  }
}

}  // namespace table
