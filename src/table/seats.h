#pragma once
// The four seats of the table. Seat 1 is the local player at the bottom; seats 2, 3 and 4 sit right,
// top and left and, in single play, are the computer opponents that schedule their own moves.
//
// Timers: 0 hides the stats bubble; seats 2 to 4 move on 1, end a pass on 2 and blink on 3; seat 1
// blinks on 2; 4 is one step of the love-stamp chain on every seat.

#include <string>

#include "characters/avatar_look.h"
#include "engine/instance.h"
#include "engine/room.h"
#include "engine/world.h"

namespace table {

namespace seat_timer {
inline constexpr int kHideStats = 0, kComputerMove = 1, kEndOfPass = 2, kBlink = 3, kLoveStamp = 4;
inline constexpr int kLocalBlink = 2;
}  // namespace seat_timer

inline constexpr int kComputerMoveFrames = 30;
inline constexpr int kPassFrames = 60;
inline constexpr int kStatsFrames = 90;
inline constexpr int kLoveStampFrames = 60;
inline constexpr int kLoveStampSkipFrames = 2;
inline constexpr double kAvatarScale = 0.6;

// What moves a tile of a computer seat or of a remote player onto the line.
struct Mover {
  engine::InstanceId domObj = engine::kNoone;  // the tile
  int locX = 0;                                // its end: 0 top, 1 bottom
  int moveDomino = 0;                          // 1 while it glides
};

class obj_player_parent : public engine::Instance, public Mover, public characters::AvatarTints {
 public:
  int player = 0;  // SeatNumber in single play, SeatCode online
  std::string playerTag;
  int dom_left = 7;
  int block_count = 0;
  int played = 0;
  int pose = 0;  // 1 while the seat leads with a tile of its choice
  int ctr = 0;
  int show_stats = 0;

  // Counters of the match.
  int wins = 0, losses = 0, blocks = 0, block_wins = 0, pass = 0, key_wins = 0, count_500 = 0;

  // The look: the ten avatar values in their fixed order.
  int skinTone = 0, avatarChin = 0, avatarEye = 0, avatarEyebrow = 0, avatarMouth = 0, avatarNose = 0,
      avatarHair = 0, avatarHairColour = 0, avatarShades = 0, avatarHat = 0;

  // Expressions: eyes shut for the blink, the pass face, the faces after a game.
  int playAnimation = 0, playPassAnimation = 0, playWinAnimation = 0, playLossAnimation = 0;
  int animationChk = 0;  // the last blink wait drawn, 0 to 3 (4 to 7 seconds)

  // What stands by the seat in the room: its pass bubble and, for seats 2 to 4, its turn marker.
  engine::InstanceId passBubble = engine::kNoone, turnMarker = engine::kNoone;

  void create() override;
  void alarm(int timer) override;
  void press() override;
  void draw() override;

  // Back to the state of a fresh deal.
  virtual void resetForNewGame();
  // The seat number 1 to 4 by its place at the table, whatever `player` holds online.
  virtual int seatNumber() const = 0;
  characters::AvatarLook look() const;
  // The seat's frame follows the head shape.
  void setLook(const characters::AvatarLook& look);

 protected:
  virtual int blinkTimer() const { return seat_timer::kBlink; }
  virtual void takeIdentity();
  void armBlinkWait();

 private:
  void blink();
  void loveStamp();
  void drawStatsBubble();
  void drawAvatar();
};

class obj_player1 : public obj_player_parent {
 public:
  int noMatchTiles = 0;
  int movingDomino = 0;  // 1 while a hand tile is dragged
  int passEffectChk = 0;  // online: the start of the own turn has been handled
  int lGiven = 0, lRecieved = 0;

  void endStep() override;
  void resetForNewGame() override;
  int seatNumber() const override { return 1; }

 protected:
  int blinkTimer() const override { return seat_timer::kLocalBlink; }
  void takeIdentity() override;
};

// Seats 2 to 4: computer opponents in single play, remote players online.
class obj_other_player : public obj_player_parent {
 public:
  void alarm(int timer) override;
  void endStep() override;
  void draw() override;
  // A move or a pass still pending from the last game is dropped with it.
  void resetForNewGame() override;

 private:
  void scheduleTurn();
  void showTurnMarker();
};

class obj_player2 : public obj_other_player {
 public:
  int seatNumber() const override { return 2; }
};
class obj_player3 : public obj_other_player {
 public:
  int seatNumber() const override { return 3; }
};
class obj_player4 : public obj_other_player {
 public:
  int seatNumber() const override { return 4; }
};

// The seat numbered 1 to 4, or null when it is not in the room.
obj_player_parent* seat(engine::World& world, int number);

// Places the four seats in the room with the pass bubble of each and the turn markers of seats 2 to 4.
void placeSeats(engine::RoomBuilder& room);

// A random look for a seat without a character of its own, and for the tutorial's figures: never
// glasses, never a hat.
characters::AvatarLook otherAvatarLook(engine::Random& random);
void script_initOtherAvatar(obj_player_parent& seat);

// The bubble texts: the name, then the wins or the points by the game style.
std::string script_dspStatsPlayer(const obj_player_parent& seat, int gameStyle);

}  // namespace table
