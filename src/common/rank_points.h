#pragma once
// The points a single-play game end adds to the character's score, seen from the local side. The
// end-of-game tally adds them and the rules screen lists them, both from here.

namespace common::rank_points {

inline constexpr int kGameWin = 4;
inline constexpr int kKeyWin = 2;         // on top of the game won
inline constexpr int kKeySecondGame = 4;  // Tavrin and Straight 6: a key also counts as a second game won
inline constexpr int kBlockWin = 2;       // on top of the game won
inline constexpr int kSetWin = 10;        // Tavrin and Straight 6
inline constexpr int kLoveGiven = 6;      // each opponent left without a game when the set is won
inline constexpr int kTargetWin = 10;     // a 250 or a 500 won

}  // namespace common::rank_points
