/*
 * Carries out the Back action of the current room. registerBackActions fills a table keyed by room
 * name, and script_backBtnPressed, which the back button's act calls, runs the row for the room
 * the world is in. Rows either change room at once, first resetting the globals that belong to the
 * choice being undone, or set the modal lock and open a question.
 */
#include "shell/back_action.h"

#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"

namespace shell {
namespace {

using common::GameType;
using common::RoomNumber;

constexpr double kBackX = 768, kBackY = 180;
constexpr engine::Box kBackArea{0, 0, 200, 64};

// The room is captured by value, so the returned action stays valid in the table after this call
// ends.
RoomAction leadsTo(RoomNumber room) {
  return [room](engine::World& w) { goToRoom(w, TransitionSlot::LeftRight, room); };
}

void askToQuit(engine::World& w) {
  w.globals.pauseEvents = 1;
  magnifiedViewOff(w);
  w.audio().stopSound("vo_welcome1");
  script_fullExit(w);
  openQuestion(w, "Exit Game?");
}

// Back works as a toggle here: with a question open it runs the room's dismiss action, closes the
// dialogs and releases the lock; otherwise it sets the lock and asks. The button itself keeps the
// default checks, so its presses don't get this far while pauseEvents is on.
void backAtTable(engine::World& w) {
  if (questionOpen(w)) {
    extensions().dismiss.run(w.room(), w);
    closeDialogs(w);
    w.globals.pauseEvents = 0;
    return;
  }
  magnifiedViewOff(w);
  w.globals.pauseEvents = 1;
  script_exitGame(w);
  openQuestion(w, "Exit Current Match?");
}

void forgetAccount(engine::World& w) {
  common::GlobalState& g = w.globals;
  g.loginName.clear();
  g.userName.clear();
  g.pwd.clear();
  g.charCreate = 0;
  g.maxRankEarned = 1;
  goToRoom(w, TransitionSlot::LeftRight, RoomNumber::LandingRoom);
}

// gameType is stored as a plain number, hence the casts. With a value that is neither SinglePlayer
// nor Online, nothing is reset and the room stays.
void leaveStyleSelection(engine::World& w) {
  common::GlobalState& g = w.globals;
  if (g.gameType == static_cast<int>(GameType::SinglePlayer)) {
    g.charCreate = 0;
    g.gameStyle = 0;
    g.userName.clear();
    g.nationality = 1;
    g.rank = 0;
    goToRoom(w, TransitionSlot::LeftRight, RoomNumber::room4);
  } else if (g.gameType == static_cast<int>(GameType::Online)) {
    goToRoom(w, TransitionSlot::LeftRight, RoomNumber::room_mplayLobby);
  }
}

// Results are emptied before leaving, so they don't carry over to the next game; online play
// returns to the lobby, other play to the style selection.
void leaveResults(engine::World& w) {
  w.globals.resultss.clear();
  script_StopMusic(w);
  const bool online = w.globals.gameType == static_cast<int>(GameType::Online);
  goToRoom(w, TransitionSlot::LeftRight, online ? RoomNumber::room_mplayLobby : RoomNumber::gameStyleSelect);
}

}  // namespace

void script_backBtnPressed(engine::World& world) { extensions().back.run(world.room(), world); }

void registerBackActions() {
  RoomActionTable& back = extensions().back;
  // Here Back ends the game without a question, unlike in LandingRoom.
  back.set("MainScreen", [](engine::World& w) { w.game_end(); });
  back.set("LandingRoom", askToQuit);
  back.set("gameTypeSelect", leadsTo(RoomNumber::LandingRoom));
  back.set("room_controls", leadsTo(RoomNumber::room_rules));
  back.set("room0", backAtTable);
  back.set("room_rules", leadsTo(RoomNumber::LandingRoom));
  back.set("rankingInfo", [](engine::World& w) {
    w.globals.charCreate = 0;
    w.globals.charInfo.clear();
    goToRoom(w, TransitionSlot::LeftRight, RoomNumber::room4);
  });
  back.set("avatar_unlocks", leadsTo(RoomNumber::rankingInfo));
  back.set("room_createOrLogin", leadsTo(RoomNumber::gameTypeSelect));
  for (const char* login : {"room_mplayCreate", "room_mplayLogin", "room_loginNormal"})
    back.set(login, leadsTo(RoomNumber::room_createOrLogin));
  back.set("room4", forgetAccount);
  back.set("avatar_select", [](engine::World& w) {
    w.globals.charCreate = 0;
    w.globals.nationality = 1;
    goToRoom(w, TransitionSlot::LeftRight, RoomNumber::room4);
  });
  back.set("gameStyleSelect", leaveStyleSelection);
  back.set("room_options", [](engine::World& w) {
    w.globals.gameStyle = 0;
    goToRoom(w, TransitionSlot::LeftRight, RoomNumber::gameStyleSelect);
  });
  back.set("room_mplayOptions", leadsTo(RoomNumber::room_mplayLobby));
  back.set("game_results", leaveResults);
}

void obj_backBtn::create() {
  sprite_index = "spr_backBtn";
  // Without a catalogued sprite there would be no picture to take a press area from, so a fixed
  // 200 by 64 box stands in.
  if (!common::findSprite(sprite_index)) mask = kBackArea;
  // In room_mPlayWait the button stays where it was placed.
  if (world().room() != "room_mPlayWait") x = kBackX, y = kBackY;
}

void obj_backBtn::act() { script_backBtnPressed(world()); }

}  // namespace shell
