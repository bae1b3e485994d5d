/*
 * Turns each decoded server message into changes of client fields, dialogs, timers and rooms.
 * handleServerMessage records the status on the client and then picks an answer overload by the
 * message's type, from this file or from the room, match and social headers. Most overloads here
 * follow one pattern: take the busy label down, close what is open, then show the message. Answers
 * that end the session call the client's finish, and those that can arrive during a match clear
 * the table first through stopTable.
 */
#include "online/server_answers.h"

#include <type_traits>

#include "characters/create_button.h"
#include "characters/extras_save.h"
#include "characters/promotion.h"
#include "characters/ranking_delete.h"
#include "characters/save_accesses.h"
#include "characters/slot_panel.h"
#include "engine/world.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "online/match_relay.h"
#include "online/room_answers.h"
#include "online/social_answers.h"
#include "online/stats_card.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/lost_connection.h"
#include "shell/music.h"
#include "shell/room_numbers.h"
#include "shell/sound_effects.h"
#include "shell/text_helpers.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"
#include "table/clean_up.h"

namespace online {

namespace {

bool inRoom(engine::World& world, common::RoomNumber room) { return world.room() == shell::roomName(room); }

// The texts carry no labels, so a reader can tell them apart only by position; a change of order
// here must be made in every reader of slotList too.
std::vector<std::string> recordTexts(const protocol::CharRecordText& r) {
  return {r.name,      r.nation,  r.skinTone,  r.avatarChin, r.avatarEye,        r.avatarEyebrow, r.avatarMouth,
          r.avatarNose, r.avatarHair, r.avatarHairColour, r.avatarShades, r.avatarHat, r.wins, r.setWins,
          r.wins500,   r.wins250, r.gamesLost, r.setsLost,   r.lost500,          r.lost250,       r.blocks,
          r.blockWins, r.loveGiven, r.loveRecieved, r.keyWins, r.score, r.rank};
}

// The fatal answers: the message stays up over the login room while the client ends two frames later.
void endClient(oBroadClient& client, const std::string& message, bool changeRoom) {
  engine::World& world = client.world();
  shell::hideBusyLabel(world);
  // stopTable acts only while the world is in room0, so it has to come before the room change.
  stopTable(world);
  shell::openMessage(world, message);
  const common::RoomNumber login = shell::loginRoomFor(world.platformKind());
  // When the login room is already showing it is not entered again.
  if (changeRoom && !inRoom(world, login)) shell::goToRoomPlain(world, login);
  client.finish();
}

void answer(oBroadClient& client, const protocol::StatusLoginOk& ok) {
  engine::World& world = client.world();
  world.globals.maxRankEarned = ok.highestRank;
  world.globals.pauseEvents = 1;
  shell::hideBusyLabel(world);
  characters::rememberLogin(world, world.globals.loginName);
  // Starts the client's timer 0 with the keep-alive interval, so it first runs only after a
  // successful login.
  client.setAlarm(0, kKeepAliveFrames);
  shell::changeRoomForServer(world, common::TransitionKind::LeftRight, common::RoomNumber::room4);
}

void answer(oBroadClient& client, const protocol::StatusFatalError& fatal) {
  // A fatal answer without words of its own shows the general lost-connection text.
  endClient(client, fatal.message.empty() ? shell::kLostConnection : fatal.message, true);
}

// Unlike the other fatal answers this one changes no room and clears no table: the message opens
// where the player is.
void answer(oBroadClient& client, const protocol::StatusServerFull&) {
  engine::World& world = client.world();
  shell::hideBusyLabel(world);
  shell::openMessage(world, "Server at#Capacity");
  client.finish();
}

void answer(oBroadClient& client, const protocol::StatusServerNotice& notice) {
  engine::World& world = client.world();
  shell::closeDialogs(world);
  if (notice.kind == 1) {
    // Read before the message opens, so that it tells the state the player was in. A lock already
    // held at the table makes the message use KeepPaused; otherwise the panel's default applies.
    const bool keepPaused = inRoom(world, common::RoomNumber::room0) && world.globals.pauseEvents == 1;
    shell::openMessage(world, notice.message,
                       keepPaused ? shell::GameRoomCondition::KeepPaused : shell::GameRoomCondition::PanelDefault);
  } else if (notice.kind == 2) {
    // Kind 2 ends the client, but on the account creation screen the player stays in that room. A
    // kind other than 1 or 2 only closes the dialogs.
    endClient(client, notice.message, !inRoom(world, common::RoomNumber::room_mplayCreate));
  }
}

void answer(oBroadClient& client, const protocol::StatusCharSlots& slots) {
  engine::World& world = client.world();
  client.sprites = static_cast<int>(slots.slots.size());
  // All three lists are emptied first, so a slot the answer leaves out ends up empty rather than
  // keeping its old character. With a record for slot 2 alone, slots 1 and 3 are empty.
  for (int slot = 1; slot <= 3; ++slot) client.slotList(slot).clear();
  for (const auto& record : slots.slots)
    if (record.slot >= 1 && record.slot <= 3) client.slotList(record.slot) = recordTexts(record.record);
  // Each panel is told by timer which state to take: timer 2 for an empty slot, timer 1 for a
  // filled one. The lists must be complete by now, since the choice is made here.
  world.forEach<characters::obj_statsPanel>([&](characters::obj_statsPanel& panel) {
    panel.setAlarm(client.slotList(panel.slot).empty() ? 2 : 1, 2);
  });
  // An open message marked KeepPaused holds the input lock, so the arrival of the list must not
  // release it.
  bool keptPaused = false;
  world.forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& panel) {
    keptPaused |= panel.gameRoomCond == static_cast<int>(shell::GameRoomCondition::KeepPaused);
  });
  if (!keptPaused) world.globals.pauseEvents = 0;
}

// A character was stored or deleted: the slots screen asks for the list again.
void answer(oBroadClient& client, const protocol::StatusCharStored&) {
  engine::World& world = client.world();
  // The trash object tells a deletion from a creation and so picks the voice line; it is looked
  // for before the room change.
  if (world.exists<characters::obj_trash_parent>())
    shell::script_Ok(world);
  else
    shell::script_yeahMan(world);
  world.globals.charCreate = 0;
  world.globals.userName.clear();
  world.globals.pauseEvents = 0;
  shell::changeRoomForServer(world, common::TransitionKind::LeftRight, common::RoomNumber::room4);
}

void answer(oBroadClient& client, const protocol::StatusCharRefused& refused) {
  engine::World& world = client.world();
  shell::hideBusyLabel(world);
  // The button may be absent, as a refusal can arrive on a screen without it.
  if (auto* button = world.findFirst<characters::obj_createBtn>()) button->isValid = 0;
  shell::closeDialogs(world);
  shell::openMessage(world, refused.reason);
}

void answer(oBroadClient& client, const protocol::StatusExtrasSaved&) {
  engine::World& world = client.world();
  shell::hideBusyLabel(world);
  shell::closeDialogs(world);
  shell::openMessage(world, characters::kChangesSavedCaption);
}

void answer(oBroadClient& client, const protocol::StatusRankUp&) { characters::script_onlineRankUp(client.world()); }

void answer(oBroadClient& client, const protocol::StatusReply& reply) {
  engine::World& world = client.world();
  shell::hideBusyLabel(world);
  shell::closeDialogs(world);
  // At the table the reply may answer the stats card's request, which waits for this message to close.
  const oFullCharInfo* card = world.findFirst<oFullCharInfo>();
  shell::openMessage(world, reply.message,
                     card && card->waiting == 1 ? shell::GameRoomCondition::CardReply
                                                : shell::GameRoomCondition::PanelDefault);
}

void answer(oBroadClient& client, const protocol::StatusPlayerStats& stats) {
  // An answer given up on, or none asked for, opens no card.
  const bool awaited = client.statsAnswerDue > 0;
  // Due is reset whether or not the card opens, so one request opens at most one card: a due of 30
  // becomes -1, and a second answer finds nothing awaited.
  client.statsAnswerDue = -1;
  if (awaited) openStatsCard(client.world(), stats.stats);
}

// Only the server's own words for success make the new password the one in use, and empty the three
// fields. The new password is the one the change sent, whatever the fields hold by now.
void answer(oBroadClient& client, const protocol::StatusPasswordChange& change) {
  engine::World& world = client.world();
  // An empty newPwd means that no change is pending. The test has to come before the fields are
  // cleared below.
  const bool asked = !client.newPwd.empty();
  if (asked && inRoom(world, common::RoomNumber::room_mplayOptions) && change.message == kPasswordChanged) {
    world.globals.pwd = client.newPwd;
    world.forEach<PasswordChangeField>([](PasswordChangeField& field) { field.clear(); });
  }
  // Both passwords are dropped after any answer, success or not, so a later answer cannot apply an
  // old one.
  client.newPwd.clear();
  client.currentPwd.clear();
  shell::hideBusyLabel(world);
  shell::closeDialogs(world);
  shell::openMessage(world, change.message);
}

// The statuses of rooms, matches, lists and social play are answered by their own screens.
void answer(oBroadClient&, const auto&) {}

}  // namespace

// Outside room0 this does nothing, so callers need not check the room themselves.
void stopTable(engine::World& world) {
  if (!inRoom(world, common::RoomNumber::room0)) return;
  table::script_cleanUp(world);
  shell::script_StopMusic(world);
  shell::script_StopSound(world);
}

void handleServerMessage(oBroadClient& client, const protocol::ServerMessage& message) {
  std::visit(
      [&](const auto& status) {
        // The status is stored before the answer runs, so code called from the answer already sees
        // the new value.
        client.serverStatus = std::decay_t<decltype(status)>::kStatus;
        answer(client, status);
      },
      message);
}

}  // namespace online
