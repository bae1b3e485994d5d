#include "characters/promotion.h"

#include "characters/char_record.h"
#include "rules/ranks.h"
#include "characters/rank_up_panel.h"
#include "engine/world.h"
#include "shell/magnified_view.h"
#include "shell/sound_effects.h"

namespace characters {

namespace {

// Raises the global rank and, when passed, the highest rank reached; then shows the promotion.
void announce(engine::World& world, int newRank) {
  common::GlobalState& g = world.globals;
  g.rank = newRank;
  if (newRank > g.maxRankEarned) g.maxRankEarned = newRank;
  shell::magnifiedViewOff(world);
  shell::script_rankUp(world);
  // A popup still up from an earlier promotion would show an old rank beneath the new one.
  world.destroyAll<obj_rankUpPanel>();
  world.instance_create<obj_rankUpPanel>(0, 0);
}

}  // namespace

bool script_promote(engine::World& world, CharRecord& character) {
  const rules::RankAndScore after = rules::promoteAfterGame({character.rank, character.score});
  if (after.rank == character.rank) return false;
  character.rank = after.rank;
  character.score = after.score;
  announce(world, after.rank);
  return true;
}

void script_onlineRankUp(engine::World& world) {
  if (world.globals.rank >= rules::kTopOnlineRank) return;
  announce(world, world.globals.rank + 1);
}

}  // namespace characters
