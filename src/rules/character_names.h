#pragma once
// What a new character may be called: two to eight letters or digits, starting with a letter, and none
// of the one-word rank titles, in any case. The rules are checked in that order; the first one broken
// gives the refusal shown to the player. The game and the game server both judge names here.

#include <string>
#include <string_view>

namespace rules {

inline constexpr std::string_view kNameLengthRefusal = "Name must be 2-8#letters or numbers";
inline constexpr std::string_view kNameStartRefusal = "Name Must#start with#a letter";
inline constexpr std::string_view kNameLettersRefusal = "Only letters or#numbers allowed";
inline constexpr std::string_view kNameTakenRefusal = "Character name#not allowed";

// The refusal of the first rule broken; empty when the name passes them all.
std::string_view nameRefusal(std::string_view name);

// A name as characters are stored: lower case with a capital first letter.
std::string storedName(std::string_view name);

}  // namespace rules
