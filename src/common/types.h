#pragma once
// Enumerations shared by every subsystem. Their numeric values are the ones the game stores in its
// global values and sends to the game server, so each one is spelled out.

namespace common {

enum class GameType : int { None = 0, SinglePlayer = 1, Online = 2 };

enum class GameStyle : int { None = 0, Tavrin = 1, StraightSix = 2, QuickGame = 3, FiveHundred = 4, TwoFifty = 5 };

enum class GameDifficulty : int { Easy = 1, Hard = 2 };

enum class TileSet : int { Set1 = 1, Set2 = 2, Set3 = 3, Set4 = 4, Set5 = 5, Set6 = 6 };

enum class TableLocation : int { Location1 = 1, Location2 = 2, Location3 = 3, Location4 = 4, Location5 = 5 };

enum class TransitionKind : int {
  None = 0,
  Fade = 1,
  LeftRight = 2,
  ColourBand = 3,
  Circle = 4,
  CircleFade = 5,
  CircleFadeReverse = 6,
  CircleReverse = 7,
};

// Screens as named in room changes. 0 to 3 are only ever entered by plain changes.
enum class RoomNumber : int {
  None = -1,
  SplashRoom = 0,
  MainScreen = 1,
  MainScreenMac = 2,
  Credits = 3,
  LandingRoom = 4,
  room_createOrLogin = 5,
  room_mplayLogin = 6,
  room_loginNormal = 7,
  room_mplayCreate = 8,
  room_mplayLobby = 9,
  room_mPlayWait = 10,
  room_mplayOptions = 11,
  gameTypeSelect = 12,
  room4 = 13,
  avatar_select = 14,
  avatar_unlocks = 15,
  gameStyleSelect = 16,
  rankingInfo = 17,
  room_options = 18,
  room_rules = 19,
  room_controls = 20,
  room0 = 21,
  game_results = 22,
};

// Who leads the next single-play game.
enum class MatchWinner : int { None = 0, Player1 = 1, Player2 = 2, Player3 = 3, Player4 = 4, DoubleSixRestart = 5 };

enum class SetOutcome : int { NotOver = 0, Won = 1, Lost = 2 };

// The game server's seat ids and its turn codes.
enum class SeatCode : int { Seat1 = 111, Seat2 = 222, Seat3 = 333, Seat4 = 444 };
namespace turn_code {
inline constexpr int kNoTurn = 0;
inline constexpr int kLoveBroken = 555;
inline constexpr int kTie = 667;
}  // namespace turn_code

enum class PlatformKind : int { Windows, MacOs, Ios, Android, WindowsPhone, Tizen, Windows8, Linux };

// Linux is a desktop kind: wherever the game branches between desktops and phones it takes the desktop branch.
constexpr bool isDesktop(PlatformKind kind) {
  return kind == PlatformKind::Windows || kind == PlatformKind::MacOs || kind == PlatformKind::Linux;
}
// The kinds on which F1 switches between full screen and a window; the controls tutorial shows the key on
// exactly these.
constexpr bool switchesFullscreenWithF1(PlatformKind kind) {
  return kind == PlatformKind::Windows || kind == PlatformKind::Linux;
}
constexpr bool isPhone(PlatformKind kind) {
  return kind == PlatformKind::Ios || kind == PlatformKind::Android || kind == PlatformKind::WindowsPhone ||
         kind == PlatformKind::Tizen;
}

inline constexpr int kFrameRate = 60;

}  // namespace common
