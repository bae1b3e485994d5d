#include "online/room_answers.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/seat_checks.h"
#include "online/waiting_room.h"
#include "shell/busy_label.h"
#include "shell/cursor_mask.h"
#include "shell/dialogs.h"
#include "shell/music.h"
#include "shell/room_numbers.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"
#include "table/clean_up.h"
#include "table/deal.h"

namespace online {
namespace {

bool inRoom(engine::World& world, common::RoomNumber room) { return world.room() == shell::roomName(room); }

// The first seat record names a seat code; the rest of each record's values never equal one.
void appendSeat(std::vector<int>& values, std::vector<std::string>& texts, const protocol::SeatInfo& seat) {
  const protocol::AvatarLook& l = seat.look;
  const int numbers[] = {seat.seatCode,   l.skinTone,   l.avatarChin,       l.avatarEye,    l.avatarEyebrow,
                         l.avatarMouth,   l.avatarNose, l.avatarHair,       l.avatarHairColour, l.avatarShades,
                         l.avatarHat,     seat.furtherValue};
  for (const int n : numbers) {
    values.push_back(n);
    texts.push_back(std::to_string(n));
  }
  texts.push_back(seat.name);
  values.push_back(0);  // the name's place: the work list keeps numbers only
  for (const std::uint8_t tile : seat.tiles) {
    values.push_back(tile);
    texts.push_back(std::to_string(tile));
  }
}

// A room was opened or joined: the waiting room shows it once the server describes it.
void enterWaitingRoom(oBroadClient& client) {
  engine::World& w = client.world();
  w.globals.pauseEvents = 0;
  shell::hideBusyLabel(w);
  if (inRoom(w, common::RoomNumber::room_mPlayWait)) {
    w.room_goto(w.room());
  } else {
    w.globals.roomNext = static_cast<int>(common::RoomNumber::room_mPlayWait);
    shell::goToRoomPlain(w, common::RoomNumber::room_mPlayWait);
  }
  client.SendWaitInfo(protocol::MsgWaitInfoRequest::kId);
}

void leaveTable(engine::World& w) {
  if (inRoom(w, common::RoomNumber::room0)) table::script_cleanUp(w);
}

}  // namespace

void answer(oBroadClient& client, const protocol::StatusWaitRoom& room) {
  engine::World& w = client.world();
  client.sprites = static_cast<int>(room.cards.size());
  if (inRoom(w, common::RoomNumber::room_mPlayWait)) showWaitingRoom(w, room.setup, room.cards);
}

void answer(oBroadClient& client, const protocol::StatusRoomCreated&) {
  if (!inRoom(client.world(), common::RoomNumber::gameStyleSelect)) return;
  client.script_CleanBroad();
  client.isHost = 1;
  enterWaitingRoom(client);
}

void answer(oBroadClient& client, const protocol::StatusRoomJoined&) {
  client.script_CleanBroad();
  client.isHost = 0;
  enterWaitingRoom(client);
}

void answer(oBroadClient& client, const protocol::StatusRoomMessage& refusal) {
  engine::World& w = client.world();
  w.globals.pauseEvents = 1;
  shell::hideBusyLabel(w);
  shell::closeDialogs(w);
  shell::openMessage(w, refusal.message);
}

void answer(oBroadClient& client, const protocol::StatusMatchStart& start) {
  engine::World& w = client.world();
  client.sprites = static_cast<int>(start.seats.size());
  if (!inRoom(w, common::RoomNumber::room_mPlayWait)) return;
  // A table that could never deal is no match: the server is at fault and the connection ends.
  if (!seatsPlayable(start.seats, w.globals.userName)) return client.network_fail();
  client.initialSprites.clear();
  std::vector<std::string> records;
  for (const protocol::SeatInfo& seat : start.seats) appendSeat(client.initialSprites, records, seat);
  w.globals.player_info.clear();
  client.arrSize = 0;
  for (std::string& value : records) {
    w.globals.player_info.push_back(std::move(value));
    ++client.arrSize;
  }
  table::script_init(w);
  // Nothing may leave the room between the match start and the table (the table takes the lock off).
  w.globals.pauseEvents = 1;
  shell::script_sndRewind(w);
  shell::script_StopMusic(w);
  w.forEach<shell::oNoBtn>([](shell::oNoBtn& no) { no.setAlarm(0, 2); });
  w.forEach<shell::oOkBtn>([](shell::oOkBtn& ok) { ok.setAlarm(0, 2); });
}

void answer(oBroadClient& client, const protocol::StatusPlayerLeft&) {
  engine::World& w = client.world();
  // A player can drop between the match start and the table: the table would then wait for a match
  // the server has already ended, so the way to it is called off and the room shown again.
  const bool onTheWay = inRoom(w, common::RoomNumber::room_mPlayWait) && client.arrSize > 0;
  if (!inRoom(w, common::RoomNumber::room0) && !onTheWay) return;
  shell::callOffTable(w);
  // The host flag and the room stay: the others wait for a fourth again.
  const int isHost = client.isHost, roomIsPrivate = client.roomIsPrivate;
  client.script_CleanBroad();
  client.isHost = isHost;
  client.roomIsPrivate = roomIsPrivate;
  w.globals.tileSet = 1;
  w.globals.location = 1;
  table::script_cleanUp(w);
  shell::closeDialogs(w);
  shell::openMessage(w, "A player has#left the match");
  if (onTheWay) {
    shell::hideBusyLabel(w);  // the rewind's; the message's closing then gives input back
    w.room_goto(w.room());
  } else {
    shell::goToRoomPlain(w, common::RoomNumber::room_mPlayWait);
  }
  client.SendWaitInfo(protocol::MsgWaitInfoRequest::kId);
}

void answer(oBroadClient& client, const protocol::StatusHostLeft&) {
  engine::World& w = client.world();
  if (!inRoom(w, common::RoomNumber::room_mPlayWait) && !inRoom(w, common::RoomNumber::room0)) return;
  client.script_CleanBroad();
  leaveTable(w);
  shell::closeDialogs(w);
  shell::openMessage(w, "Host has left#the match");
  shell::goToRoomPlain(w, common::RoomNumber::room_mplayLobby);
}

void answer(oBroadClient& client, const protocol::StatusRemovedInactive&) {
  engine::World& w = client.world();
  client.script_CleanBroad();
  leaveTable(w);
  shell::goToRoomPlain(w, common::RoomNumber::room_mplayLobby);
  shell::closeDialogs(w);
  shell::openMessage(w, "Removed from#game due#to inactivity");
}

}  // namespace online
