#pragma once
// The waiting room: the seated players' cards as the server last described the room, the room's tile
// set, location and form, and for the host the steppers and the button that sends its choice. The
// match start takes everybody to the table.

#include <string>

#include "engine/instance.h"
#include "protocol/records.h"
#include "shell/button.h"

namespace engine {
class RoomRegistry;
}

namespace online {

inline constexpr double kCardX = 512, kFirstCardY = 160, kCardStep = 110;

// One seated player.
class obj_charInfoBtn : public engine::Instance {
 public:
  int rank = 0;
  int nationality = 0;
  std::string characterName;
  std::string rankStr;
  void create() override;
  void step() override;
  void draw() override;
  void release() override;  // opens the player's choice panel
};

class obj_wait4playerLbl : public engine::Instance {
 public:
  void create() override;
  void step() override;
  void draw() override;
};

class obj_IsPartnered : public engine::Instance {
 public:
  void create() override;
  void show(int teamPlay);
};

class obj_invFriendsBtn : public engine::Instance {
 public:
  int showPanel = 0;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
  void draw() override;
};

class obj_mplayWaitBack : public shell::Button {
 public:
  void create() override;

 protected:
  void act() override;
};

// The host's steppers: they step the choice shown, whatever the lock.
class HostStepper : public shell::Button {
 public:
  HostStepper(const char* sprite, int step, bool tileSet);
  void create() override;

 protected:
  void act() override;

 private:
  const char* sprite_;
  int step_;
  bool tileSet_;
};
class obj_mplayTileInc : public HostStepper {
 public:
  obj_mplayTileInc() : HostStepper("spr_arrowRight", 1, true) {}
};
class obj_mplayTileDec : public HostStepper {
 public:
  obj_mplayTileDec() : HostStepper("spr_arrowLeft", -1, true) {}
};
class obj_mplayRoomInc : public HostStepper {
 public:
  obj_mplayRoomInc() : HostStepper("spr_arrowRight", 1, false) {}
};
class obj_mplayRoomDec : public HostStepper {
 public:
  obj_mplayRoomDec() : HostStepper("spr_arrowLeft", -1, false) {}
};

// Sends the host's tile set and location.
class obj_saveChanges : public shell::Button {
 public:
  obj_saveChanges();
  void create() override;

 protected:
  void act() override;
};

// The one step after a stepper: from the last value back to 1, from 1 to the last.
int steppedChoice(int value, int step, int last);

// StatusWaitRoom in the waiting room: the room's setup and a card for each seated player, in order.
void showWaitingRoom(engine::World& world, const protocol::RoomSetup& setup,
                     const std::vector<protocol::WaitCard>& cards);

void registerWaitingRoom(engine::RoomRegistry& rooms);

}  // namespace online
