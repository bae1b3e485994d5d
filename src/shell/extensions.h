#pragma once
// The places where the subsystems built on the shell plug in their own steps. The shell fills the rows of
// the rooms whose steps touch only itself and the global state; the table, the characters and the online
// play add theirs (or wrap the shell's) in their registerRooms.

#include <functional>
#include <string>
#include <vector>

#include "shell/dialog_conditions.h"
#include "shell/room_actions.h"

namespace engine {
class Instance;
}

namespace shell {

// What the persistent input object asks of the match table; each query has the answer that holds while
// the table has put none there (no tiles, no seats, no match).
struct TableProbe {
  // The press at (x, y) may count towards the magnifier's double click: not over a table button, and
  // over neither a tile nor a seat, or over a tile that is played or not in the human's hand.
  std::function<bool(engine::World&, double x, double y)> pressCountsForMagnifier;
  // The human's tile being dragged (`movingDomino` of `obj_player1`).
  std::function<bool(engine::World&)> humanMovingTile;
  // A match is in play (`playMatch` of `obj_startGame`).
  std::function<bool(engine::World&)> matchInPlay;
  // The tile under the pointer, 0 for none.
  std::function<int(engine::World&, double x, double y)> tileUnderPointer;
  // Turns the tile `tile` where it is an unplayed tile of the human's hand (`script_flipDomino`).
  std::function<void(engine::World&, int tile)> flipTile;
};

// What the character screens ask of the online play, which sits above them; each has the answer that holds
// while no game-server client exists.
struct OnlineRequests {
  // A game-server client exists.
  std::function<bool(engine::World&)> clientExists;
  // The client's list of an online slot (1 to 3): the character's 27 texts, empty for an empty slot.
  std::function<std::vector<std::string>(engine::World&, int slot)> slotList;
  // The slot `charCreate` became the active character: the client announces it and opens the lobby.
  RoomAction selectCharacter;
  // The editor's new character (`userName`, `nationality`, the editor's avatar) goes to the server to be
  // stored in slot `charCreate`; the answer comes later.
  RoomAction createCharacter;
  // The extras screen's glasses and hat go to the server for slot `charCreate`.
  RoomAction saveExtras;
};

struct ShellExtensions {
  RoomActionTable back;     // script_backBtnPressed, by room
  RoomActionTable yes;      // oYesBtn on a ByRoom question, by room
  RoomActionTable dismiss;  // oNoBtn and oOkBtn: the room's buttons forget their open question
  RoomActionTable warmUp;   // obj_textureSetup side jobs of rooms the shell does not own
  // oYesBtn on AcceptGameInvite or AcceptPartnerInvite, with the question's fields; the dialogs close after.
  std::function<void(engine::World&, ConfirmCondition, const std::string& input, const std::string& roomID)> invite;
  // A dialog closing while another player's stats card is open leaves the lock on; the card may stop
  // waiting. True when a card is open.
  std::function<bool(engine::World&, GameRoomCondition)> statsCardHoldsLock;
  // obj_loadLbl timer 0: a new game-server client.
  RoomAction busyLabelTimer;
  // obj_cursorMask timer 1, once the three slot panels of room4 have registered online: the
  // character list request.
  RoomAction requestCharacterList;
  // obj_cursorMask timer 3, after the new song started: the song buttons stop waiting.
  RoomAction songChanged;
  // The friend option panel, closed by the phone back key through its timer 0; null when not open.
  std::function<engine::Instance*(engine::World&)> friendOptionPanel;
  // A style's play button online: ask the game server to host or join a room of `gameStyle`.
  RoomAction requestRoom;
  // The local player hosts the online room it is in (`isHost` of the game-server client).
  std::function<bool(engine::World&)> hostsOnlineRoom;
  // obj_cursorMask's duties when a room starts, after the display scaling, by room.
  RoomActionTable roomStart;
  TableProbe table;
  OnlineRequests online;
};

ShellExtensions& extensions();

}  // namespace shell
