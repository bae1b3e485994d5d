#pragma once
// The lobby's player and partner panel: the active character's name, the partner's while partnered,
// the friend-list button from which a partner is chosen, the block-list button and, while partnered,
// the button that leaves the partnership.

#include <string>

#include "engine/instance.h"
#include "shell/button.h"

namespace online {

inline constexpr double kPartnerInfoX = 204, kPartnerInfoY = 156;

class ObjPartnerInfo : public engine::Instance {
 public:
  std::string Text;
  void create() override;
  void destroy() override;
  void alarm(int timer) override;  // 0 shows the leave button, 1 removes it
  void draw() override;
};

class oPinStripe : public engine::Instance {
 public:
  void draw() override;
};

// The lobby's buttons ignore presses while a friend list is open.
class LobbyListButton : public shell::Button {
 public:
  LobbyListButton(const char* sprite, double across, double down, double scale);
  void create() override;
  void press() override;

 private:
  const char* sprite_;
  double across_, down_, scale_;  // fractions of the backdrop, and the scale
};

class oPartnerUp : public LobbyListButton {
 public:
  int showPanel = 0;
  oPartnerUp();

 protected:
  void act() override;
};

class oBlockedPlayers : public LobbyListButton {
 public:
  oBlockedPlayers();

 protected:
  void act() override;
};

class oLeavePartner : public LobbyListButton {
 public:
  oLeavePartner();

 protected:
  void act() override;
};

}  // namespace online
