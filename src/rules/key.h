#pragma once
// The key: a seat's last tile is a key when its two halves equal the two numbers open before it was
// laid, one half each, so that it could have gone on either end. Open 3 and 5: 3|5 is a key; open 3
// and 3: 3|3 is a key but 3|5 is not; open 3 and 5: 3|3 is not.

#include "rules/board.h"

namespace rules {

// `before` is the line as it was before the tile was laid; an empty line has no key.
bool isKey(const Board& before, int tile);

}  // namespace rules
