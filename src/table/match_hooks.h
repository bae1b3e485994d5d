#pragma once
// The moments of a match that other parts of the table (turns, tally, banners, announcer, the
// in-match overlay) act on. Each part fills its hook when the rooms are registered; an empty hook
// does nothing, so the table plays on without that part.

#include <functional>
#include <string>

#include "engine/world.h"

namespace table {

class obj_startGame;

struct MatchHooks {
  // The turn step after a play (`script_incTurn`) and the human's pass check (`script_passEffectChk`).
  std::function<void(engine::World&)> turnStep;
  std::function<void(engine::World&)> passCheck;
  // A computer seat chooses the tile it leads with (`script_findPoseAI`).
  std::function<void(engine::World&, int seat)> chooseLead;
  // The end-of-game tally (timer 0 of the controller).
  std::function<void(obj_startGame&)> tally;
  // A banner with a caption for a number of frames ("Love Broken!").
  std::function<void(engine::World&, const std::string& caption, int frames)> banner;
  // A voice line by its script's name, e.g. "script_Double6Pose".
  std::function<void(engine::World&, const std::string& line)> announce;
  // A new game clears what the last one left on the table: the online "Next Game" banner and the
  // continue button.
  std::function<void(engine::World&)> clearBetweenGames;
  // The magnified turn box of the in-match overlay.
  std::function<void(engine::World&)> createMagnifyTurn;
  // Online: Yes to the exit question leaves the room on the server; the finished match forgets the
  // client's match fields (`script_CleanBroadClient`).
  std::function<void(engine::World&)> leaveOnlineMatch;
  std::function<void(engine::World&)> cleanBroadClient;
};

MatchHooks& matchHooks();

// Calls a hook when it is filled.
template <class Hook, class... Args>
void callHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace table
