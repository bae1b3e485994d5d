/*
 * Builds a panel with a column of buttons and turns a press and release on one of them into a host
 * setting, a match form or a cancel. A press arms a button; a release on it while armed runs its
 * act(), which writes the answer to the client or the globals and then closes the panel or changes
 * room. The panels and buttons share globals.pauseEvents as the modal lock, so each way out has to
 * clear it or pass it on.
 */
#include "online/choice_panels.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_choices.h"
#include "online/lobby.h"
#include "shell/decorations.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace online {
namespace {

constexpr int kPanelDepth = -50;
constexpr double kThreeButtonTops[] = {0.05, 0.37, 0.69};
constexpr double kFourButtonTops[] = {0.05, 0.28, 0.51, 0.75};
constexpr int kBetweenPanels = 10;

// The room and match choices live on the game-server client; without one there is nothing to ask for.
oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

void forgetHostChoice(engine::World& world) {
  if (oBroadClient* c = client(world)) c->isHost = c->roomIsPrivate = 0;
}

// The form is stored before the room changes, and SendBroadKey later reads it from the globals.
// The lock is cleared here because neither caller destroys the panel itself.
void chooseForm(engine::World& world, int teamPlay) {
  world.globals.teamPlay = teamPlay;
  world.globals.pauseEvents = 0;
  shell::goToRoomPlain(world, common::RoomNumber::gameStyleSelect);
}

}  // namespace

void obj_FriendOptionParent::create() {
  sprite_index = sprite_;
  depth = kPanelDepth - 1;
}

void obj_FriendOptionParent::press() {
  image_index = 1;
  IsClicked = 1;
}

void obj_FriendOptionParent::releaseAnywhere() {
  image_index = 0;
  IsClicked = 0;
}

// For a release on the button this has to run before releaseAnywhere(), which clears the flag
// tested here. act() comes last because it may destroy the button along with its panel.
void obj_FriendOptionParent::release() {
  if (IsClicked != 1) return;
  image_index = 0;
  IsClicked = 0;
  act();
}

void ChoicePanel::create() {
  sprite_index = "spr_choicePanel";
  depth = kPanelDepth;
  // Centred across the layout backdrop and down the room; the sprite's origin is its centre.
  const shell::object33* backdrop = world().findFirst<shell::object33>();
  x = backdrop ? backdrop->x + backdrop->width() / 2 : world().roomSetup().width / 2.0;
  y = world().roomSetup().height / 2.0;
  // Comes last: addButton() works from the panel's sprite size, x and y.
  createButtons();
}


// Row 2 starts at 0.51 of the height in a panel of four and at 0.69 in one of three. The row is
// not range checked, so it must stay below buttonCount().
double ChoicePanel::buttonTop(int row) const {
  return buttonCount() == 4 ? kFourButtonTops[row] : kThreeButtonTops[row];
}

// Removes every choice button in the world, not just this panel's own.
void ChoicePanel::destroy() { world().destroyAll<obj_FriendOptionParent>(); }

void oRoomTypePanel::createButtons() {
  addButton<oPublicGameBtn>(0);
  addButton<oPrivateGameBtn>(1);
  addButton<oCancelBtn>(2);
}

void oRoomTypePanel::destroy() {
  ChoicePanel::destroy();
  // Only cancel sets didCancel. After a public or private choice the host button's timer 0 is set
  // to 10 instead, if that button exists.
  if (didCancel == 1) {
    world().globals.pauseEvents = 0;
  } else if (oHostBtn* host = world().findFirst<oHostBtn>()) {
    host->setAlarm(0, kBetweenPanels);
  }
}

void oPartnerTypePanel::createButtons() {
  addButton<oCutThroatBtn>(0);
  addButton<oPartnerBtn>(1);
  addButton<oCancelBtn>(2);
}

void oPartnerTypePanel::destroy() {
  ChoicePanel::destroy();
  world().globals.pauseEvents = 0;
}

void oPublicGameBtn::act() {
  shell::script_btnClick(world());
  world().globals.pauseEvents = 0;
  if (oBroadClient* c = client(world())) c->isHost = 1;
  world().destroyAll<oRoomTypePanel>();
}

void oPrivateGameBtn::act() {
  shell::script_btnClick(world());
  world().globals.pauseEvents = 0;
  if (oBroadClient* c = client(world())) c->isHost = 1, c->roomIsPrivate = 1;
  world().destroyAll<oRoomTypePanel>();
}

void oCutThroatBtn::act() {
  shell::script_btnClick(world());
  chooseForm(world(), 0);
}

void oPartnerBtn::act() {
  shell::script_btnClick(world());
  chooseForm(world(), 1);
}

void oCancelBtn::act() {
  engine::World& w = world();
  shell::script_btnClick(w);
  // A player's panel holds no room choice to forget.
  if (w.exists<FriendChoicePanel>()) return w.destroyAll<FriendChoicePanel>();
  forgetHostChoice(w);
  // The flag must be set before destroyAll, since the panel's destroy() reads it to tell a cancel
  // from a choice.
  w.forEach<oRoomTypePanel>([](oRoomTypePanel& panel) { panel.didCancel = 1; });
  w.destroyAll<oRoomTypePanel>();
  w.destroyAll<oPartnerTypePanel>();
}

}  // namespace online
