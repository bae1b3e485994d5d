#pragma once
// Pictures of the menu screens that only place themselves. The layout backdrop is also the frame on
// which dialogs and panels lay themselves out.

#include "engine/instance.h"

namespace engine {
class RoomBuilder;
}

namespace shell {

// The felt behind every menu screen.
inline constexpr const char* kMenuBackdrop = "bg_menu";

class object33 : public engine::Instance {
 public:
  void create() override;
  double width() const;
  double height() const;
};

class object37 : public engine::Instance {
 public:
  void create() override;
};

class obj_gameName1 : public engine::Instance {
 public:
  void create() override;
};

// The frame every menu screen shares: the menu backdrop and the warm-up object.
void placeMenuScreen(engine::RoomBuilder& room);
// A menu screen laid out on the layout backdrop, with the game's name above it.
void placePanelScreen(engine::RoomBuilder& room);

// The width and height of a sprite at an instance's scale; 0 when the sprite is unknown.
double spriteWidth(const engine::Instance& instance);
double spriteHeight(const engine::Instance& instance);

}  // namespace shell
