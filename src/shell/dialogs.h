#pragma once
// The modal dialogs: a question with Yes and No and a message with OK. While one is open the modal lock
// is on; when it closes the lock is restored from the busy label, an open stats card or the room. At most
// one dialog is open: every opener first closes the open one.

#include <string>
#include <vector>

#include "engine/instance.h"
#include "shell/dialog_conditions.h"

namespace shell {

// Every instance of a member counts as an open dialog.
class obj_ActionParent : public engine::Instance {
 public:
  void create() override;
  void destroy() override;
};

// A panel of the family with a caption and its own buttons.
class DialogPanel : public obj_ActionParent {
 public:
  std::string caption;  // "#" breaks lines; drawn in capitals
  std::string input;    // the other player's name, for the online conditions
  std::string roomID;   // a room id, for AcceptGameInvite
  int gameRoomCond = static_cast<int>(GameRoomCondition::PanelDefault);

  void create() override;
  void destroy() override;
  void draw() override;
  // A dialog opened in the step that changes the room goes along into the new room.
  void roomEnd() override;
  void roomStart() override;

 protected:
  virtual void createButtons() = 0;
  // A button of this panel at a fraction of its height, centred across it.
  template <class B>
  void addButton(double heightFraction);

  double panelWidth() const;
  double panelHeight() const;

 private:
  void restoreLock();
  std::vector<engine::InstanceId> buttons_;
  long openedAtFrame_ = -1;
};

class oConfirmActionPanel : public DialogPanel {
 public:
  int cond = static_cast<int>(ConfirmCondition::ByRoom);

 protected:
  void createButtons() override;
};

class oMsgActionPanel : public DialogPanel {
 protected:
  void createButtons() override;
};

// The dialog buttons: armed by any press (the lock is on while a dialog is open), they act two frames
// after a release on them.
class obj_ConfirmParent : public engine::Instance {
 public:
  int IsClicked = 0;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;

 protected:
  virtual int timerOnRelease() const { return 0; }
};

class oYesBtn : public obj_ConfirmParent {
 public:
  void create() override;
  void alarm(int timer) override;

 protected:
  int timerOnRelease() const override;
};

class oNoBtn : public obj_ConfirmParent {
 public:
  void create() override;
  void alarm(int timer) override;
};

class oOkBtn : public obj_ConfirmParent {
 public:
  void create() override;
  void alarm(int timer) override;
};

// Closes every open dialog; each closing restores the lock by its rule.
void closeDialogs(engine::World& world);
// The opening rule: the open dialog closes, then the new one opens with its caption.
oConfirmActionPanel& openQuestion(engine::World& world, const std::string& caption,
                                  ConfirmCondition cond = ConfirmCondition::ByRoom);
oMsgActionPanel& openMessage(engine::World& world, const std::string& caption,
                             GameRoomCondition gameRoomCond = GameRoomCondition::PanelDefault);
bool questionOpen(engine::World& world);
bool messageOpen(engine::World& world);

}  // namespace shell
