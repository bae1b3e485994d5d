#pragma once
// The choice panels of a player: a seated player's card in the waiting room, a friend's row in the
// lobby and in the waiting room. Each holds the character its buttons act on (`cname`); it takes the
// modal lock when it opens and releases it when it closes, by one of its buttons or its timer 0.

#include <string>

#include "online/choice_panels.h"
#include "shell/dialogs.h"

namespace online {

class FriendChoicePanel : public ChoicePanel {
 public:
  std::string cname;
  void destroy() override;
  void alarm(int timer) override;
};

// A seated player's card.
class object261 : public FriendChoicePanel {
 protected:
  void createButtons() override;
};
// A friend's row in the lobby.
class oFriendOptionPanel : public FriendChoicePanel {
 protected:
  void createButtons() override;
};
// A friend's row in the waiting room.
class oFriendFullOptPanel : public FriendChoicePanel {
 protected:
  void createButtons() override;
  int buttonCount() const override { return 4; }
};

// A button of a friend choice panel: it acts on its panel's `cname`.
class FriendChoiceButton : public obj_FriendOptionParent {
 public:
  using obj_FriendOptionParent::obj_FriendOptionParent;

 protected:
  void act() override;
  virtual void act(const std::string& cname) = 0;
};

class oAddFriendBtn : public FriendChoiceButton {
 public:
  oAddFriendBtn() : FriendChoiceButton("spr_addFriendBtn") {}

 protected:
  using FriendChoiceButton::act;
  void act(const std::string& cname) override;
};

// The partner buttons of the three panels, one action.
class PartnerChoiceButton : public FriendChoiceButton {
 public:
  PartnerChoiceButton() : FriendChoiceButton("spr_partnerBtn") {}

 protected:
  using FriendChoiceButton::act;
  void act(const std::string& cname) override;
};
class oParterBtn : public PartnerChoiceButton {};
class oPartnerBtn2 : public PartnerChoiceButton {};
class oPartnerBtn3 : public PartnerChoiceButton {};

// The remove buttons of the lobby's and the waiting room's friend panels, one action.
class RemoveFriendButton : public FriendChoiceButton {
 public:
  RemoveFriendButton() : FriendChoiceButton("spr_removeFriendBtn") {}

 protected:
  using FriendChoiceButton::act;
  void act(const std::string& cname) override;
};
class oRemoveFriendBtn : public RemoveFriendButton {};
class oRemoveFriendBtn2 : public RemoveFriendButton {};

class oInvGameBtn : public FriendChoiceButton {
 public:
  oInvGameBtn() : FriendChoiceButton("spr_inviteGameBtn") {}

 protected:
  using FriendChoiceButton::act;
  void act(const std::string& cname) override;
};

// The opener's steps: the lock, any dialog closed, the panel for `cname`.
template <class Panel>
Panel& openFriendChoice(engine::World& world, const std::string& cname) {
  world.globals.pauseEvents = 1;
  shell::closeDialogs(world);
  Panel& panel = world.instance_create<Panel>(0, 0);
  panel.cname = cname;
  return panel;
}

// The partner request for `cname`, as every partner button and the change-partner question make it.
void choosePartner(engine::World& world, const std::string& cname);

}  // namespace online
