/*
 * Builds the lobby room and runs its two ways into a match. Host opens the room type panel first
 * and reaches the partner type panel later, from its own alarm 0, while Join opens the partner
 * type panel at once. Both start by setting the global pauseEvents, clearing the client's host and
 * private flags and closing open dialogs. The host, join, options and partner controls can be
 * taken down and made again while the room runs; the name box stays and only stops drawing while a
 * list panel exists.
 */
#include "online/lobby.h"

#include "engine/fonts.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "online/choice_panels.h"
#include "online/friend_panels.h"
#include "online/online_options.h"
#include "online/share_button.h"
#include "online/partner_panel.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/style_select.h"

namespace online {
namespace {

constexpr double kButtonScale = 0.8;
constexpr double kHostX = 160, kJoinX = 436, kButtonY = 364;
constexpr double kNameBoxX = 246, kNameBoxY = 302;  // centred over the two buttons, below the partner panel
constexpr double kCaptionGap = 12;
constexpr double kNameInset = 18;
constexpr double kBusyX = 860, kBusyY = 440;
constexpr double kShareX = 768, kShareY = 304;  // under the back button

// Both choices start from nothing: a joiner's request always carries the private flag 0.
void startChoice(engine::Instance& button) {
  engine::World& w = button.world();
  w.globals.pauseEvents = 1;
  // With no client in the world the flags are skipped and the choice panel still opens.
  if (oBroadClient* c = w.findFirst<oBroadClient>()) c->isHost = c->roomIsPrivate = 0;
  shell::closeDialogs(w);
}

void openPartnerTypePanel(engine::World& w) {
  shell::closeDialogs(w);
  // On the host path this runs in a later step than the press, so the pause and the closing of
  // dialogs are done again here.
  w.globals.pauseEvents = 1;
  w.instance_create<oPartnerTypePanel>(0, 0);
}

}  // namespace

void oTextBox::create() {
  sprite_index = "spr_inputField";
  // Copied once, so a later change of the global name shows only when the box is made again.
  shownName = world().globals.userName;
}

void oTextBox::draw() {
  // A list panel lies over the lobby; the box stays, unseen, for when it closes.
  if (world().exists<oFriendBlockParent>()) return;
  drawSelf();
  engine::Renderer& r = world().renderer();
  const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
  engine::TextDraw caption;
  caption.font = engine::fonts::kBold;
  caption.text = "Player's name";
  caption.x = x + w / 2;
  // Anchored by its bottom edge, the caption stays clear of the box: with the box at y 302 the
  // text ends at 290.
  caption.y = y - kCaptionGap;
  caption.halign = engine::HAlign::Centre;
  caption.valign = engine::VAlign::Bottom;
  r.drawText(caption);
  engine::TextDraw name;
  name.font = engine::fonts::kBody;
  name.text = shownName;
  name.x = x + kNameInset;
  name.y = y + h / 2;
  name.valign = engine::VAlign::Middle;
  name.colour = engine::Colour{40, 30, 20};
  r.drawText(name);
}

void oHostBtn::create() {
  sprite_index = "spr_hostBtn";
  image_xscale = image_yscale = kButtonScale;
  x = kHostX, y = kButtonY;
}

void oHostBtn::act() {
  startChoice(*this);
  world().instance_create<oRoomTypePanel>(0, 0);
}

void oHostBtn::alarm(int timer) {
  if (timer == 0) openPartnerTypePanel(world());
}

void oJoinBtn::create() {
  sprite_index = "spr_joinBtn";
  image_xscale = image_yscale = kButtonScale;
  x = kJoinX, y = kButtonY;
}

void oJoinBtn::act() {
  startChoice(*this);
  openPartnerTypePanel(world());
}

void removeLobbyPage(engine::World& world) {
  world.destroyAll<oHostBtn>();
  world.destroyAll<oJoinBtn>();
  // The panel's own destroy() takes its list buttons, leave button and stripes with it.
  world.destroyAll<ObjPartnerInfo>();
  world.destroyAll<oMplayOptions>();
}

// Nothing here looks for controls that already exist, so a call without removeLobbyPage before it
// would leave two of each.
void makeLobbyPage(engine::World& world) {
  world.instance_create<oHostBtn>(kHostX, kButtonY);
  world.instance_create<oJoinBtn>(kJoinX, kButtonY);
  world.instance_create<oMplayOptions>(0, 0);
  world.instance_create<ObjPartnerInfo>(kPartnerInfoX, kPartnerInfoY);
}

void registerLobbyRoom(engine::RoomRegistry& rooms) {
  rooms.add("room_mplayLobby", [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    b.place<oTextBox>(kNameBoxX, kNameBoxY);
    // The host, join, options and partner controls use the same places as in makeLobbyPage; change
    // both together, or the page shifts after a list panel closes.
    b.place<oHostBtn>(kHostX, kButtonY);
    b.place<oJoinBtn>(kJoinX, kButtonY);
    // Placed at 0, 0 because its create() works out the real position from the backdrop.
    b.place<oMplayOptions>(0, 0);
    b.place<obj_tweet>(kShareX, kShareY);
    b.place<ObjPartnerInfo>(kPartnerInfoX, kPartnerInfoY);
    b.place<shell::obj_backBtn>(0, 0);
    b.place<shell::obj_loadLbl>(kBusyX, kBusyY);
  });
}

}  // namespace online
