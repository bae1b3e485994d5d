#pragma once
// The 55 nations a character can belong to, each shown as a country name and a flag. Index 0 (a record
// without a nation) and anything outside 1 to 55 has neither, so every screen that shows a flag asks here.

#include <array>
#include <string_view>

#include "rules/character_looks.h"

namespace characters {

struct Nation {
  std::string_view name;
  std::string_view flag;  // sprite
};

using rules::kNationCount;

// In index order, from 1; the names are the game's own spellings.
inline constexpr std::array<Nation, kNationCount> NationTable{{
    {"Antigua and Barbuda", "spr_Antigua_and_Barbuda"},
    {"Aruba", "spr_Aruba"},
    {"Australia", "spr_australia"},
    {"Bahamas", "spr_bahamas"},
    {"Barbados", "spr_barbados"},
    {"Belize", "spr_belize"},
    {"Bermuda", "spr_bermuda"},
    {"Brazil", "spr_brazil"},
    {"British Virgin Islands", "spr_British_Virgin_Islands"},
    {"Canada", "spr_canada"},
    {"Cayman Islands", "spr_Cayman_Islands"},
    {"China", "spr_china"},
    {"Cuba", "spr_cuba"},
    {"Curacao", "spr_curacao"},
    {"Dominca", "spr_dominca"},
    {"Dominican Republic", "spr_dominicanRepublic"},
    {"Egypt", "spr_egypt"},
    {"Ethiopia", "spr_ethiopia"},
    {"France", "spr_france"},
    {"Germany", "spr_germany"},
    {"Greece", "spr_greece"},
    {"Grenada", "spr_grenada"},
    {"Guadeloupe", "spr_guadeloupe"},
    {"Guyana", "spr_guyana"},
    {"India", "spr_india"},
    {"Israel", "spr_israel"},
    {"Italy", "spr_italy"},
    {"Jamaica", "spr_jamaica"},
    {"Japan", "spr_japan"},
    {"Kenya", "spr_kenya"},
    {"Lebanon", "spr_lebanon"},
    {"Martinique", "spr_martinique"},
    {"Mexico", "spr_mexico"},
    {"Netherlands", "spr_netherlands"},
    {"Nigeria", "spr_nigeria"},
    {"Pakistan", "spr_pakistan"},
    {"Philippines", "spr_philippines"},
    {"Portugal", "spr_portugal"},
    {"Puerto Rico", "spr_puertoRico"},
    {"Russia", "spr_russia"},
    {"Saint Kitts and Nevis", "spr_stKitts_and_Nevis"},
    {"Saint Lucia", "spr_stLucia"},
    {"Saint Martin", "spr_SaintMartin"},
    {"Saint Vincent", "spr_stVincent"},
    {"Sint Maarten", "spr_sintMaarten"},
    {"South Africa", "spr_southAfrica"},
    {"Spain", "spr_spain"},
    {"Sri Lanka", "spr_sriLanka"},
    {"Sweden", "spr_sweden"},
    {"Trinidad", "spr_trinidad"},
    {"Turks and Caicos", "spr_Turks_and_Caicos"},
    {"United Kingdom", "spr_england"},
    {"United States", "spr_usa"},
    {"Venezuela", "spr_venezuela"},
    {"Zimbabwe", "spr_zimbabwe"},
}};

constexpr bool isNation(int nation) { return nation >= 1 && nation <= kNationCount; }
// Empty for anything that is no nation.
std::string_view nationName(int nation);
std::string_view nationFlag(int nation);
// The picker's steps, wrapping round; from anything that is no nation they start again at an end.
int nationAfter(int nation);   // 55 is followed by 1
int nationBefore(int nation);  // 1 is preceded by 55

}  // namespace characters
