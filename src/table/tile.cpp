/*
 * Creates tiles by number, names their face sprites and finds them again by id. A run-time number
 * is turned into one of the compile-time tile classes through a table of creating functions built
 * once by the compiler.
 */
#include "table/tile.h"

#include <array>
#include <utility>

#include "rules/tiles.h"
#include "table/start_game.h"

namespace table {
namespace {

constexpr std::array<const char*, 6> kSetPrefixes{"spr_d", "spr_c", "spr_BW", "sGreen", "sBlue", "spr_BC"};
constexpr const char* kPlaceholderSprite = "spr_mask";

template <std::size_t... N>
constexpr auto tileFactories(std::index_sequence<N...>) {
  using Factory = obj_d_parent& (*)(engine::World&, double, double);
  // One captureless lambda for each index, in order, so entry 5 creates an obj_tile<5>.
  return std::array<Factory, sizeof...(N)>{
      [](engine::World& w, double x, double y) -> obj_d_parent& { return w.instance_create<obj_tile<N>>(x, y); }...};
}
constexpr auto kFactories = tileFactories(std::make_index_sequence<rules::kTileCount>{});

}  // namespace

std::string tileSprite(int tileSet, int number) {
  // Set 3 with number 12 gives "spr_BW12"; a set of 0 or 7 falls back to "spr_d".
  const int set = tileSet >= 1 && tileSet <= int(kSetPrefixes.size()) ? tileSet : 1;
  return kSetPrefixes[set - 1] + std::to_string(number);
}

obj_d_parent& createTile(engine::World& world, int number, double x, double y) {
  // The checked access throws std::out_of_range for a number outside the set.
  return kFactories.at(number)(world, x, y);
}

obj_d_parent* tileById(engine::World& world, engine::InstanceId id) {
  return dynamic_cast<obj_d_parent*>(world.find(id));
}

void obj_dMask::create() {
  obj_d_parent::create();
  sprite_index = kPlaceholderSprite;
  dummyDom = 1;
  playerHand = 1;
  played = 0;
  pressed = 0;
  visible = false;
}

}  // namespace table
