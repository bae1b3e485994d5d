#pragma once
// Where the seats sit at the table: each seat's place (its avatar's centre, where its stats bubble and
// turn marker show too), its pass bubble's and the first tile of its hand, the rest of the hand running
// to the right. Chosen so that every bubble and hand stays whole inside the 1024 by 640 frame, clear of
// the banners of the upper left, the turn box, the buttons and the line of play, and so that nothing of
// one seat covers another's face or tiles: seats 2 and 4 stand half way down the sides with their hands
// under them, seat 3 right of the banners and under the turn box with its hand beside it.

namespace table {

struct TablePoint {
  double x, y;
};

struct SeatLayout {
  TablePoint seat, passBubble, firstTile;
};

// Seats 1 to 4; seat 1's hand row is the human's (deal.h), so its first tile is unused.
constexpr SeatLayout seatLayout(int seat) {
  switch (seat) {
    case 2: return {{914, 290}, {914, 190}, {845, 380}};
    case 3: return {{590, 150}, {769, 100}, {700, 170}};
    case 4: return {{110, 290}, {110, 190}, {41, 380}};
    default: return {{120, 560}, {120, 455}, {0, 0}};
  }
}

}  // namespace table
