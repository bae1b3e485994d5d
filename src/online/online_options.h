#pragma once
// The online options screen: sound, music and voice behind the first tab; behind the second, the
// change of the account's password on the game server. The lobby's options button opens it.

#include <string>

#include "shell/button.h"
#include "shell/option_pages.h"

namespace engine {
class RoomRegistry;
class World;
}  // namespace engine

namespace online {

// The lobby's way to the online options; it goes with the lobby's other controls when a list panel opens.
class oMplayOptions : public shell::ButtonOn<shell::obj_optParents> {
 public:
  void create() override;

 protected:
  void act() override;
};

// The page builders: each removes the page shown and every text field first.
void script_mplayOption1(engine::World& world);
void script_mplayOption2(engine::World& world);

// The two tabs: they act on the press, with no click, whatever the modal lock.
class OnlineOptionsTab : public shell::PressButton {
 public:
  OnlineOptionsTab(int page, const char* sprite);
  void create() override;

 protected:
  void act() override;

 private:
  const int page_;
  const char* sprite_;
};
class oGameBtn : public OnlineOptionsTab {
 public:
  oGameBtn() : OnlineOptionsTab(1, "spr_tabGame") {}
};
class oPwdBtn : public OnlineOptionsTab {
 public:
  oPwdBtn() : OnlineOptionsTab(2, "spr_tabPassword") {}
};

class oChangePwdCaption : public shell::obj_optParents {
 public:
  void create() override;
};

// Checks the three typed passwords and has the client send the change. It acts on any release on it.
class oChangePwdOkBtn : public shell::ButtonOn<shell::obj_optParents> {
 public:
  oChangePwdOkBtn();
  void create() override;

 protected:
  void act() override;
};

// The first local check the three passwords fail, empty when they pass; `inUse` is the account's password.
std::string passwordChangeRefusal(const std::string& current, const std::string& fresh, const std::string& retyped,
                                  const std::string& inUse);

void registerOnlineOptionsRoom(engine::RoomRegistry& rooms);

}  // namespace online
