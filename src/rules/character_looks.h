#pragma once
// How many choices each look value of a character offers, and how many nations there are. The avatar
// pictures come in these numbers; the game's editor steps through them and the game server refuses a
// new character outside them.

namespace rules {

inline constexpr int kNationCount = 55;  // nations are 1 to 55
inline constexpr int kSkinTones = 4;
inline constexpr int kHeadShapes = 4;
inline constexpr int kEyes = 13;
inline constexpr int kEyebrows = 3;
inline constexpr int kMouths = 9;
inline constexpr int kNoses = 9;
inline constexpr int kHairStyles = 26;
inline constexpr int kHairColours = 4;
inline constexpr int kGlasses = 15;  // 0 is none
inline constexpr int kHats = 18;     // 0 is none

}  // namespace rules
