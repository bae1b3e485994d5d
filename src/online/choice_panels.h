#pragma once
// The choice panels and their buttons; here the lobby's two, the room type a host asks for, then the
// match form for hosts and joiners alike (the friend panels are friend_choices.h's). A choice panel is no dialog: its opener takes the modal lock, its buttons react
// whatever the lock, and closing it releases the lock.

#include <type_traits>

#include "engine/instance.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace online {

// The buttons stacked in a choice panel: a press arms one, a release anywhere disarms it, a release on
// the armed button acts. They do not consult the modal lock, which their panel holds.
class obj_FriendOptionParent : public engine::Instance {
 public:
  explicit obj_FriendOptionParent(const char* sprite) : sprite_(sprite) {}
  int IsClicked = 0;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;

 protected:
  virtual void act() = 0;

 private:
  const char* sprite_;
};

class ChoicePanel : public engine::Instance {
 public:
  void create() override;
  void destroy() override;

 protected:
  // Makes the panel's buttons from top to bottom.
  virtual void createButtons() = 0;
  virtual int buttonCount() const { return 3; }
  template <class B>
  void addButton(int row);
  // The top of the button in `row`, as a fraction of the panel's height.
  double buttonTop(int row) const;
};

class oRoomTypePanel : public ChoicePanel {
 public:
  int didCancel = 0;  // 1 when closed by its cancel button
  void destroy() override;

 protected:
  void createButtons() override;
};

class oPartnerTypePanel : public ChoicePanel {
 public:
  void destroy() override;

 protected:
  void createButtons() override;
};

class oPublicGameBtn : public obj_FriendOptionParent {
 public:
  oPublicGameBtn() : obj_FriendOptionParent("spr_choicePublic") {}

 protected:
  void act() override;
};
class oPrivateGameBtn : public obj_FriendOptionParent {
 public:
  oPrivateGameBtn() : obj_FriendOptionParent("spr_choicePrivate") {}

 protected:
  void act() override;
};
class oCutThroatBtn : public obj_FriendOptionParent {
 public:
  oCutThroatBtn() : obj_FriendOptionParent("spr_choiceCutThroat") {}

 protected:
  void act() override;
};
class oPartnerBtn : public obj_FriendOptionParent {
 public:
  oPartnerBtn() : obj_FriendOptionParent("spr_choicePartners") {}

 protected:
  void act() override;
};
// The cancel button of every choice panel: it closes the panel it sits in.
class oCancelBtn : public obj_FriendOptionParent {
 public:
  oCancelBtn() : obj_FriendOptionParent("spr_cancelBtn") {}

 protected:
  void act() override;
};

template <class B>
void ChoicePanel::addButton(int row) {
  static_assert(std::is_base_of_v<obj_FriendOptionParent, B>);
  const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
  B& button = world().instance_create<B>(0, 0);
  // Laid out by its top left corner, as the panel places it; the button's origin is its centre.
  constexpr double kButtonLeft = 0.03;  // of the panel's width
  button.x = x - w / 2 + kButtonLeft * w + shell::spriteWidth(button) / 2;
  const double top = buttonTop(row);
  button.y = y - h / 2 + top * h + shell::spriteHeight(button) / 2;
}

}  // namespace online
