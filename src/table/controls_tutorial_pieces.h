#pragma once
// The mock table of the controls tutorial: its tiles, pointers, turn box and markers. None of them is
// a piece of the match: they only move and show as the tutorial's script tells them.

#include <string>

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

// Seconds in frames, for the script's waits.
inline constexpr int kSecond = 60;
inline constexpr int kHalfSecond = kSecond / 2;

class oControlsTurnMsg : public engine::Instance {
 public:
  std::string msg = "Turn: Player 4";
  void create() override;
  void draw() override;
};

// The double six that opens every game: it turns face up, slides to the centre and, at the end of
// each round of the demonstration, goes back to be played again.
class oControlsDouble6 : public engine::Instance {
 public:
  void create() override;
  void alarm(int timer) override;
  void pathEnd() override;
  // Face down at its starting place, set to lead again a second later.
  void comeBack();
};

// The hand tile that is dragged out to an end target and brought back.
class oControlsDomHand1 : public engine::Instance {
 public:
  int cond = 1;  // 1 going out, 2 coming back
  std::string text;
  void create() override;
  void alarm(int timer) override;
  void pathEnd() override;
  void draw() override;
};

// A further hand tile, face up and still.
class oControlsDomHand2 : public engine::Instance {
 public:
  void create() override;
};

// A tile of another hand, lying face down.
class oControlsDomino1 : public engine::Instance {
 public:
  void create() override;
};

// The pointer that drags the hand tile: it stays on the tile.
class oControlsFinger : public engine::Instance {
 public:
  void create() override;
  void endStep() override;
};

// The pointer that taps a figure's face, then goes a second after it got there.
class oControlsFinger2 : public engine::Instance {
 public:
  void create() override;
  void alarm(int timer) override;
  void pathEnd() override;
};

// A still picture of the table's options button.
class oControlsOption : public engine::Instance {
 public:
  void create() override;
};

// The turn box as the magnified view shows it, drawn only while that view is on.
class oControlsMagTurn : public engine::Instance {
 public:
  void draw() override;
};

// The two plus-sign end targets of the mock line; they only show and hide.
class oControlsEndTarget : public engine::Instance {
 public:
  void create() override;
};

class oControlsArrow : public engine::Instance {
 public:
  void create() override;
};

// The ring round the turn icon.
class object299 : public engine::Instance {
 public:
  void create() override;
};

// The one place the three captions of the tutorial are written: centred across the table's main
// view, 30% of its height below its top.
void drawTableCaption(engine::World& world, const std::string& caption);

// Shows or hides every instance of a kind.
template <class T>
void showAll(engine::World& world, bool show) {
  world.forEach<T>([show](T& piece) { piece.visible = show; });
}

}  // namespace table
