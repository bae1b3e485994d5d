#pragma once
// The landing menu, the game-type choice, the links to the web and the exit buttons.

#include <string>

#include "common/types.h"
#include "shell/button.h"

namespace engine {
class RoomRegistry;
}

namespace shell {

class BtnPlay : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

class BtnRules : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

class BtnCredits : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

// The way into online play: the game-type choice.
class BtnOnline : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

// The phones' music switch; its frame shows the music state (0 on, 1 off).
class BtnMainScreenMusic : public engine::Instance {
 public:
  int IsClicked = 0;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
};

// The desktops' exit button: asks "Exit Game?".
class oLandingExit : public engine::Instance {
 public:
  void create() override;
  void press() override;
  void release() override;
  void releaseAnywhere() override;
};

class obj_quitGameBtn : public Button {
 public:
  obj_quitGameBtn() : Button({.lock = false, .transition = false, .click = true, .armed = false}) {}
  void create() override;

 protected:
  void act() override;
};

class obj_exitBtn2 : public Button {
 public:
  obj_exitBtn2() : Button({.lock = true, .transition = false, .click = false, .armed = true}) {}
  void create() override;

 protected:
  void act() override;
};

// The two game-type buttons: the press chooses the type, a release elsewhere drops it.
class GameTypeButton : public Button {
 public:
  explicit GameTypeButton(common::GameType type) : type(type) {}
  const common::GameType type;
  void press() override;
  void releaseAnywhere() override;

 protected:
  void act() override;
};
class obj_spSelect : public GameTypeButton {
 public:
  obj_spSelect() : GameTypeButton(common::GameType::SinglePlayer) {}
  void create() override;
};
class obj_mpSelect : public GameTypeButton {
 public:
  obj_mpSelect() : GameTypeButton(common::GameType::Online) {}
  void create() override;
};

// A button that opens a web page in the browser; it does not wait for a transition to end.
class LinkButton : public Button {
 public:
  LinkButton(const char* sprite, bool click)
      : Button({.lock = true, .transition = false, .click = click, .armed = true}), sprite_(sprite) {}
  void create() override;

 protected:
  void act() override;
  virtual std::string address() const = 0;

 private:
  const char* sprite_;
};
class obj_website : public LinkButton {
 public:
  obj_website() : LinkButton("spr_websiteBtn", true) {}

 protected:
  std::string address() const override;
};
class obj_policy : public LinkButton {
 public:
  obj_policy() : LinkButton("spr_policyBtn", true) {}

 protected:
  std::string address() const override;
};
class obj_fbook_follow : public LinkButton {
 public:
  obj_fbook_follow() : LinkButton("spr_likeBtn", false) {}

 protected:
  std::string address() const override;
};
class obj_follow : public LinkButton {
 public:
  obj_follow() : LinkButton("spr_followBtn", false) {}
  void create() override;

 protected:
  std::string address() const override;

 private:
  std::string encodedId_;
};

// Pictures that only stand in their place.
class obj_logoMenu : public engine::Instance {
 public:
  void create() override;
};
class MainPic : public engine::Instance {
 public:
  void create() override;
};

// The link addresses, built from the settings.
std::string productPageAddress();
std::string privacyPageAddress();
std::string twitterFollowAddress(const std::string& encodedAccountId);

void registerFrontEndRooms(engine::RoomRegistry& rooms);

}  // namespace shell
