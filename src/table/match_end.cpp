/*
 * Decides what follows a finished game and how a match is left. In single play the continue button
 * either schedules the next game on the controller's timer or ends the match, while online it ends
 * the match at once. Ending stores the local seat's figures in resultss before the table is
 * cleared and the results room opens. The exit button asks its question first, and the rows
 * registered at the bottom carry the answer to leaveMatch or back to the game.
 */
#include "table/match_end.h"

#include "rules/match_goal.h"
#include "shell/dialogs.h"
#include "shell/back_action.h"
#include "shell/extensions.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"
#include "table/banners.h"
#include "table/clean_up.h"
#include "table/match_hooks.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/tally.h"

namespace table {
namespace {

using common::GameStyle;

constexpr const char* kTable = "room0";
constexpr const char* kResults = "game_results";

GameStyle styleOf(const engine::World& world) { return GameStyle(world.globals.gameStyle); }

// Seat 1 is left out; a seat without an instance is skipped.
void closeStatsBubbles(engine::World& world) {
  for (int number = 2; number <= 4; ++number)
    if (obj_player_parent* s = seat(world, number)) s->setAlarm(seat_timer::kHideStats, kStatsCloseFrames);
}

// Unlocks the exit button, which ignores presses while dspDialog is 1.
void forgetExitQuestion(engine::World& world) {
  world.forEach<obj_exitBtn>([](obj_exitBtn& b) { b.dspDialog = b.dspEffect = 0; });
}

}  // namespace

// The reader has to check the style in the first entry: styles that count points give 8 values,
// the others 9. Without a local seat the list is empty.
std::vector<int> matchResults(engine::World& world) {
  const obj_player1* local = world.findFirst<obj_player1>();
  if (!local) return {};
  const GameStyle style = styleOf(world);
  std::vector<int> r{int(style), local->wins, local->losses, local->blocks, local->block_wins, local->pass, local->key_wins};
  if (rules::countsPoints(style)) {
    r.push_back(local->count_500);
  } else {
    r.push_back(local->lGiven);
    r.push_back(local->lRecieved);
  }
  return r;
}

// --- the continue button -----------------------------------------------------------------------

void obj_contBtn::create() {
  sprite_index = "spr_contBtn";
  image_index = 0;
  image_speed = 0;
  closeToast(world());
}

// Hides only the picture while a love banner is visible; the button itself stays in the room.
void obj_contBtn::draw() {
  bool bannerShows = false;
  world().forEach<obj_loveStatus>([&](const obj_loveStatus& b) { bannerShows = bannerShows || b.visible; });
  if (!bannerShows) drawSelf();
}

void obj_contBtn::act() {
  engine::World& w = world();
  if (w.room() == kResults) {
    shell::script_backBtnPressed(w);
  } else if (w.room() == kTable) {
    if (onlineMatch(w)) {
      // The server starts every further game itself: this button only comes when the match is over.
      callHook(matchHooks().cleanBroadClient, w);
      endMatch();
    } else {
      continueSinglePlay();
    }
  }
}

void obj_contBtn::continueSinglePlay() {
  engine::World& w = world();
  obj_startGame* game = controller(w);
  if (!game) return;
  const GameStyle style = styleOf(w);
  // Broken love wipes the wins and losses of all seats and flags the coming game as a double-six
  // restart.
  if (rules::loveIsBroken(style, w.globals.teamPlay == 1, seatStandings(w))) {
    w.forEach<obj_player_parent>([](obj_player_parent& s) { s.wins = s.losses = 0; });
    game->matchWinner = int(common::MatchWinner::DoubleSixRestart);
    game->loveBroken = 1;
  }
  // The standings are fetched again because the counts may just have been zeroed; the earlier ones
  // could still end the match.
  if (!rules::matchGoalReached(style, seatStandings(w))) {
    if (!rules::countsPoints(style)) closeStatsBubbles(w);
    game->setAlarm(start_timer::kNextGame, rules::countsPoints(style) ? kNextPointsGameFrames : kNextGameFrames);
    return;
  }
  if (!rules::countsPoints(style)) shell::script_StopSound(w);
  endMatch();
}

void obj_contBtn::endMatch() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  // The figures are taken before gameStyle is reset, since matchResults reads the style to choose
  // its last entries.
  g.resultss = matchResults(w);
  script_cleanUp(w);
  g.gameStyle = int(GameStyle::None);
  g.pauseEvents = 0;
  shell::script_StopMusic(w);
  shell::script_ResultsMusic(w);
  shell::goToRoom(w, shell::TransitionSlot::CircleReverse, common::RoomNumber::game_results);
}

// --- the exit button ---------------------------------------------------------------------------

void obj_exitBtn::create() {
  sprite_index = "spr_exitBtn";
  image_index = 0;
  image_speed = 0;
  dspDialog = dspEffect = 0;
}

void obj_exitBtn::act() {
  engine::World& w = world();
  if (w.room() == kResults) {
    shell::script_backBtnPressed(w);
    return;
  }
  // A second press while the question is open does nothing; leaveMatch or the dismiss row clears
  // the flag.
  if (dspDialog == 1) return;
  dspDialog = 1;
  shell::script_exitGame(w);
  // Older dialogs close before the question opens, so that it is not closed along with them.
  shell::closeDialogs(w);
  shell::openQuestion(w, "Exit current match?");
}

// --- leaving -----------------------------------------------------------------------------------

void leaveMatch(engine::World& world) {
  common::GlobalState& g = world.globals;
  forgetExitQuestion(world);
  g.gameStyle = int(GameStyle::None);
  g.pauseEvents = 0;
  shell::script_StopMusic(world);
  shell::script_StopSound(world);
  // Single play clears the table here and returns to style selection. Online, the hook does the
  // leaving, and if it is empty the player gets a message and the login room instead of staying at
  // the table.
  const bool online = onlineMatch(world);
  if (!online) script_cleanUp(world);
  world.audio().stopSound("vo_exitGame");
  shell::script_Ok(world);
  shell::closeDialogs(world);
  if (!online) {
    g.roomNext = int(common::RoomNumber::gameStyleSelect);
    shell::goToRoomPlain(world, common::RoomNumber::gameStyleSelect);
  } else if (matchHooks().leaveOnlineMatch) {
    matchHooks().leaveOnlineMatch(world);
  } else {
    shell::openMessage(world, "Lost connection#to server");
    shell::goToRoomPlain(world, common::RoomNumber::room_mplayLogin);
  }
}

// Without the dismiss row, answering No would leave dspDialog at 1 and the exit button dead for
// the rest of the match.
void registerMatchEndRows() {
  shell::ShellExtensions& ext = shell::extensions();
  ext.yes.set(kTable, leaveMatch);
  ext.dismiss.set(kTable, forgetExitQuestion);
}

}  // namespace table
