#pragma once
// The 27 values of a character record in wire order, each with the column that stores it. The storage
// and the record's builders walk this one table instead of naming the fields again.

#include <array>
#include <string>
#include <string_view>

#include "protocol/records.h"

namespace server {

struct CharacterField {
  std::string_view column;
  std::string protocol::CharRecordText::*member;
};

using Rec = protocol::CharRecordText;
inline constexpr std::array<CharacterField, 27> kCharacterFields{{
    {"name", &Rec::name},
    {"nation", &Rec::nation},
    {"skinTone", &Rec::skinTone},
    {"avatarChin", &Rec::avatarChin},
    {"avatarEye", &Rec::avatarEye},
    {"avatarEyebrow", &Rec::avatarEyebrow},
    {"avatarMouth", &Rec::avatarMouth},
    {"avatarNose", &Rec::avatarNose},
    {"avatarHair", &Rec::avatarHair},
    {"avatarHairColour", &Rec::avatarHairColour},
    {"avatarShades", &Rec::avatarShades},
    {"avatarHat", &Rec::avatarHat},
    {"wins", &Rec::wins},
    {"setWins", &Rec::setWins},
    {"wins500", &Rec::wins500},
    {"wins250", &Rec::wins250},
    {"gamesLost", &Rec::gamesLost},
    {"setsLost", &Rec::setsLost},
    {"lost500", &Rec::lost500},
    {"lost250", &Rec::lost250},
    {"blocks", &Rec::blocks},
    {"blockWins", &Rec::blockWins},
    {"loveGiven", &Rec::loveGiven},
    {"loveRecieved", &Rec::loveRecieved},
    {"keyWins", &Rec::keyWins},
    {"score", &Rec::score},
    {"rank", &Rec::rank},
}};

}  // namespace server
