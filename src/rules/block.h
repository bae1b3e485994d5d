#pragma once
// The blocked game. With all 28 tiles dealt, nobody can play exactly when both open ends show the same
// number and all eight halves of that number lie on the line; a pass never blocks a game, the play that
// lays the last tile of that number does.

#include "rules/board.h"

namespace rules {

bool isBlocked(const Board& line);

}  // namespace rules
