#pragma once
// The game-server client as the table sees it during an online match: the fields the table reads and
// writes, and the requests it hands over. The client object inherits this and sends on its own timers.

#include <string>

#include "common/types.h"
#include "engine/world.h"
#include "table/seats.h"

namespace table {

class TableClient : public Mover {
 public:
  virtual ~TableClient() = default;

  int currentTurn = 0;  // a TurnCode
  int winner = 0;       // a TurnCode: the seat code of the last game's winner, or the tie code
  int canPose = 0;      // 1 when the local hand holds the double six

  // A second press on a seat asks for that player's full stats at once, unless a stats card is open.
  virtual bool statsCardOpen() = 0;
  virtual void requestPlayerStats(const std::string& name) = 0;
  // The game style of the room as the server described it, which the table goes by online: the global
  // one is cleared by a Yes to leaving before the table has gone.
  virtual common::GameStyle matchStyle() const = 0;
  // The human laid tile `number` at `end` (0 top, 1 bottom).
  virtual void requestPlayTile(int number, int end) = 0;
  // Tells the server whether the local hand holds the double six (`canPose`).
  virtual void requestDoubleSix() = 0;
  // A relayed or opening tile has landed.
  virtual void SendMoveShown() = 0;
  // The human passed on the own turn.
  virtual void requestPass() = 0;
};

inline TableClient* findTableClient(engine::World& world) { return world.findFirst<TableClient>(); }

}  // namespace table
