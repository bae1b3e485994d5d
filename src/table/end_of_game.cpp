/*
 * Fills the table's hook slots with the tally, announcer and banner code, so that the table calls
 * them through MatchHooks without including them.
 */
#include "table/end_of_game.h"

#include "table/announcer.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/tally.h"

namespace table {
namespace {

constexpr double kTurnBoxX = 560, kTurnBoxY = 12;
constexpr double kExitX = 880, kExitY = 12;

}  // namespace

void installEndOfGameHooks(MatchHooks& hooks) {
  hooks.tally = script_tallyGame;
  hooks.announce = [](engine::World& w, const std::string& line) { announce(w, line); };
  hooks.banner = [](engine::World& w, const std::string& caption, int frames) { showBanner(w, caption, frames); };
  // Clears away the next-game message and the continue button, so that neither is left standing
  // over the new game.
  hooks.clearBetweenGames = [](engine::World& w) {
    w.destroyAll<oMplayNextGameMsg>();
    w.destroyAll<obj_contBtn>();
  };
  registerMatchEndRows();
}

void placeEndOfGameObjects(engine::RoomBuilder& room) {
  room.place<obj_turnMsg>(kTurnBoxX, kTurnBoxY);
  room.place<obj_exitBtn>(kExitX, kExitY);
}

}  // namespace table
