/*
 * Translates between room numbers and registered room names through one table, which both lookups
 * scan from the top until a row matches.
 */
#include "shell/room_numbers.h"

#include <array>
#include <utility>

namespace shell {
namespace {

using common::RoomNumber;

// The size is written out and must grow with a new row. A size larger than the list would leave
// rows with number 0 and an empty name, which an empty search name would then match.
constexpr std::array<std::pair<RoomNumber, std::string_view>, 23> kRooms{{
    {RoomNumber::SplashRoom, "SplashRoom"},
    {RoomNumber::MainScreen, "MainScreen"},
    {RoomNumber::MainScreenMac, "MainScreenMac"},
    {RoomNumber::Credits, "Credits"},
    {RoomNumber::LandingRoom, "LandingRoom"},
    {RoomNumber::room_createOrLogin, "room_createOrLogin"},
    {RoomNumber::room_mplayLogin, "room_mplayLogin"},
    {RoomNumber::room_loginNormal, "room_loginNormal"},
    {RoomNumber::room_mplayCreate, "room_mplayCreate"},
    {RoomNumber::room_mplayLobby, "room_mplayLobby"},
    {RoomNumber::room_mPlayWait, "room_mPlayWait"},
    {RoomNumber::room_mplayOptions, "room_mplayOptions"},
    {RoomNumber::gameTypeSelect, "gameTypeSelect"},
    {RoomNumber::room4, "room4"},
    {RoomNumber::avatar_select, "avatar_select"},
    {RoomNumber::avatar_unlocks, "avatar_unlocks"},
    {RoomNumber::gameStyleSelect, "gameStyleSelect"},
    {RoomNumber::rankingInfo, "rankingInfo"},
    {RoomNumber::room_options, "room_options"},
    {RoomNumber::room_rules, "room_rules"},
    {RoomNumber::room_controls, "room_controls"},
    {RoomNumber::room0, "room0"},
    {RoomNumber::game_results, "game_results"},
}};

}  // namespace

std::string_view roomName(RoomNumber number) {
  for (const auto& [n, name] : kRooms)
    if (n == number) return name;
  // The names are views of string literals, so a returned name stays valid for the whole run.
  return {};
}

RoomNumber roomNumber(std::string_view name) {
  for (const auto& [n, roomName] : kRooms)
    if (roomName == name) return n;
  // The comparison is exact, case included: "mainscreen" ends here although "MainScreen" is in the
  // table.
  return RoomNumber::None;
}

}  // namespace shell
