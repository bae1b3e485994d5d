/*
 * Runs the room where players gather before a match. showWaitingRoom copies the server's setup
 * into the globals and rebuilds the player cards. The host's steppers change only the index of the
 * pictures on show; obj_saveChanges compares those with the globals, takes them over and sets the
 * client's alarm to pass them on. Player cards and the invite button lead to the friend panels,
 * and most input here is ignored while pauseEvents, a dialog or a panel holds the room.
 */
#include "online/waiting_room.h"

#include <algorithm>
#include <cctype>

#include "characters/nation_table.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_choices.h"
#include "online/friend_panels.h"
#include "rules/ranks.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/options_pictures.h"
#include "shell/sound_effects.h"

namespace online {
namespace {

constexpr double kCardScale = 0.7;
constexpr double kFlagScale = 0.55;
constexpr double kPlateScale = 0.55;
constexpr double kPlateAbove = 35;
constexpr double kSetPictureScale = 0.6;
constexpr double kLocationScale = 0.5;
constexpr int kTileSets = 6;
constexpr int kOfferedLocations = 4;  // the fifth is never offered
constexpr int kFullTable = 4;

// Indexed by gameStyle - 1, so the order must follow styles 1 to 5.
constexpr const char* kStylePlates[] = {"stavrinLbl", "straight6Lbl", "sQuickMatchLbl", "s500Lbl", "s250Lbl"};

// Where the screen's pieces stand: the room's choices on the left of the cards, the form, the
// invitation and the way out on their right.
constexpr double kSetX = 124, kSetY = 96;
constexpr double kSetDecX = 58, kSetIncX = 240, kSetStepperY = 146;
constexpr double kMapX = 95, kMapY = 290;
constexpr double kMapDecX = 40, kMapIncX = 262, kMapStepperY = 312;
constexpr double kSaveX = 55, kSaveY = 430;
constexpr double kPartneredX = 876, kPartneredY = 120;
constexpr double kWaitBackX = 778, kWaitBackY = 180;
constexpr double kInviteX = 750, kInviteY = 340;
constexpr double kLabelX = 512, kLabelY = 602, kLabelScale = 0.8;
constexpr double kBusyX = 860, kBusyY = 470;

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

// An unset hook counts as not hosting, so the host's controls then stay away.
bool hosting(engine::World& world) {
  const auto& hosts = shell::extensions().hostsOnlineRoom;
  return hosts && hosts(world);
}

std::string upperCase(std::string text) {
  // The character is taken as unsigned char because std::toupper is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Open dialogs are closed before the message is made, so that closeDialogs cannot take the new
// message with them.
void refuse(engine::World& w, const char* caption) {
  shell::closeDialogs(w);
  w.globals.pauseEvents = 1;
  shell::openMessage(w, caption);
}

void leaveWaitingRoom(engine::World& w) {
  if (oBroadClient* c = client(w)) c->setAlarm(5, 2);
}

}  // namespace

// Passing an end lands on the other end and drops any remainder, which suits steps of one: with
// last 6, 6 + 1 gives 1 and 1 - 1 gives 6.
int steppedChoice(int value, int step, int last) {
  const int next = value + step;
  if (next > last) return 1;
  if (next < 1) return last;
  return next;
}

void obj_charInfoBtn::create() {
  sprite_index = "spr_playerCard";
  image_xscale = image_yscale = kCardScale;
}

// Worked out each step because showWaitingRoom sets the rank only after the card has been created.
void obj_charInfoBtn::step() { rankStr = std::string(rules::rankTitle(rank)); }

void obj_charInfoBtn::draw() {
  drawSelf();
  engine::Renderer& r = world().renderer();
  const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
  // x and y are the card's centre, so the top left corner lies half a size back; the offsets below
  // are fractions of the scaled card.
  const double left = x - w / 2, top = y - h / 2;
  engine::TextDraw name;
  name.font = engine::fonts::kBold;
  name.text = characterName;
  // Right-aligned near the card's right edge, so a longer name grows to the left and stays on the
  // card's side of it.
  name.x = left + w * 0.94;
  name.y = y + h * 0.08;
  name.halign = engine::HAlign::Right;
  name.valign = engine::VAlign::Middle;
  name.scale = 1.2;
  r.drawText(name);
  const std::string title = upperCase(rankStr);
  engine::TextDraw titleText;
  titleText.font = engine::fonts::kCaption;
  titleText.text = title;
  titleText.x = left + w * 0.27;
  titleText.y = top + h * 0.12;
  titleText.scale = 0.6;
  titleText.colour = engine::Colour{250, 215, 120};
  r.drawText(titleText);
  if (characters::isNation(nationality)) {
    engine::SpriteDraw flag;
    flag.sprite = characters::nationFlag(nationality);
    flag.x = left + w * 0.04;
    flag.y = top + h * 0.2;
    flag.xscale = flag.yscale = kFlagScale;
    r.drawSprite(flag);
  }
}

// No click: the panel's own buttons click.
void obj_charInfoBtn::release() {
  engine::World& w = world();
  // A second choice panel cannot open over a first one, nor over a dialog or a locked room.
  if (w.globals.pauseEvents != 0 || w.exists<oFriendBlockParent>() || w.exists<shell::obj_ActionParent>()) return;
  openFriendChoice<object261>(w, characterName);
}

void obj_wait4playerLbl::draw() {
  if (!world().exists<oFriendBlockParent>()) drawSelf();
}

void obj_wait4playerLbl::create() {
  image_xscale = image_yscale = kLabelScale;
  // Runs step at once so that the label has a sprite from the start.
  step();
}

void obj_wait4playerLbl::step() {
  // Empty seats get no card, so four cards mean four seated players.
  sprite_index = world().count<obj_charInfoBtn>() == kFullTable ? "label2" : "label1";
}

void obj_IsPartnered::create() { show(world().globals.teamPlay); }

// Values other than 1 show the off picture.
void obj_IsPartnered::show(int teamPlay) { sprite_index = teamPlay == 1 ? "SprOn" : "SprOff"; }

void obj_invFriendsBtn::create() { sprite_index = "spr_invFriendBtn"; }

// Changes only the picture; the request waits for release, which makes its own, stricter checks.
void obj_invFriendsBtn::press() {
  if (!shell::busyLabelShown(world()) && world().globals.pauseEvents == 0 && !world().exists<obj_friendPanel>())
    image_index = 1;
}

void obj_invFriendsBtn::releaseAnywhere() { image_index = 0; }

void obj_invFriendsBtn::release() {
  engine::World& w = world();
  if (shell::busyLabelShown(w) || w.exists<shell::obj_ActionParent>() || w.globals.pauseEvents != 0 ||
      w.exists<oFriendBlockParent>())
    return;
  oBroadClient* c = client(w);
  // Checked before the busy label goes up, since without a client there would be no request for it
  // to wait on.
  if (!c) return;
  shell::script_btnClick(w);
  image_index = 0;
  shell::showBusyLabel(w);
  showPanel = 1;
  c->alarm17 = 2;
}

void obj_invFriendsBtn::draw() {
  drawSelf();
  const int style = world().globals.gameStyle;
  // The range check also protects the array: style 1 reads entry 0 and style 5 reads entry 4.
  if (shell::busyLabelShown(world()) || style < 1 || style > 5) return;
  engine::SpriteDraw plate;
  plate.sprite = kStylePlates[style - 1];
  plate.x = x + shell::spriteWidth(*this) / 2;
  plate.y = y - kPlateAbove;
  plate.xscale = plate.yscale = kPlateScale;
  world().renderer().drawSprite(plate);
}

void obj_mplayWaitBack::create() { sprite_index = "spr_backBtn"; }

void obj_mplayWaitBack::act() { shell::script_backBtnPressed(world()); }

HostStepper::HostStepper(const char* sprite, int step, bool tileSet)
    : shell::Button({.lock = false, .transition = false, .click = true, .armed = false}),
      sprite_(sprite),
      step_(step),
      tileSet_(tileSet) {}

void HostStepper::create() {
  // Hosting is decided once, at creation: for a guest the stepper removes itself and gets no
  // sprite.
  if (!hosting(world())) return instance_destroy();
  sprite_index = sprite_;
  image_xscale = image_yscale = 0.9;
}

// Only the picture's index moves; the globals keep the server's setup until the choice is saved.
// Locations wrap at 4, so stepping on from 4 shows 1.
void HostStepper::act() {
  if (tileSet_) {
    if (shell::object159* picture = world().findFirst<shell::object159>())
      picture->index = steppedChoice(picture->index, step_, kTileSets);
  } else if (shell::obj_map* map = world().findFirst<shell::obj_map>()) {
    map->index = steppedChoice(map->index, step_, kOfferedLocations);
  }
}

obj_saveChanges::obj_saveChanges() : shell::Button({.lock = true, .transition = false, .click = false, .armed = false}) {}

void obj_saveChanges::create() {
  if (!hosting(world())) return instance_destroy();
  sprite_index = "spr_saveChangesBtn";
  image_xscale = image_yscale = 0.85;
}

// Both locks are checked before anything is taken over, so that a refused choice leaves the room's
// setup as the server holds it and what is sent is always the whole choice.
void obj_saveChanges::act() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  const shell::object159* set = w.findFirst<shell::object159>();
  const shell::obj_map* map = w.findFirst<shell::obj_map>();
  if (!set || !map) return;
  // Counted against the setup last taken over. The locks are tested first, so a locked choice is
  // refused as locked even when nothing was changed.
  const int changes = (set->index != g.tileSet ? 1 : 0) + (map->index != g.location ? 1 : 0);
  if (shell::showsLock(*set)) return refuse(w, "Dominoes not#available");
  if (shell::showsLock(*map)) return refuse(w, "Location not#available");
  if (changes == 0) return refuse(w, "No Changes were#made");
  // Both values are stored before the alarm is set, so the client finds the whole choice when it
  // fires.
  g.tileSet = set->index;
  g.location = map->index;
  if (oBroadClient* c = client(w)) c->setAlarm(2, 2);
}

void showWaitingRoom(engine::World& w, const protocol::RoomSetup& setup, const std::vector<protocol::WaitCard>& cards) {
  common::GlobalState& g = w.globals;
  g.gameStyle = setup.gameStyle;
  g.tileSet = setup.tileSet;
  g.location = setup.location;
  // A larger value leaves the present form and its picture untouched.
  if (setup.partners <= 1) {
    g.teamPlay = setup.partners;
    w.forEach<obj_IsPartnered>([&](obj_IsPartnered& p) { p.show(g.teamPlay); });
  }
  if (oBroadClient* c = client(w)) {
    // The list is flat, three strings per seat: rank, nationality, name. Empty seats are kept
    // here, unlike in the cards below, so the seat at index 2 starts at entry 6.
    c->allWaitingSprites.clear();
    for (const protocol::WaitCard& card : cards) {
      c->allWaitingSprites.push_back(std::to_string(card.rank));
      c->allWaitingSprites.push_back(std::to_string(card.nationality));
      c->allWaitingSprites.push_back(card.characterName);
    }
  }
  // The cards are rebuilt from nothing, so a player who has left does not linger.
  w.destroyAll<obj_charInfoBtn>();
  int made = 0;
  for (const protocol::WaitCard& card : cards) {
    if (card.rank == 0) continue;  // an empty seat takes no place
    // made counts only the cards shown, so empty seats leave no gap: four players stand at 160,
    // 270, 380 and 490.
    auto& shown = w.instance_create<obj_charInfoBtn>(kCardX, kFirstCardY + kCardStep * made++);
    shown.rank = card.rank;
    shown.nationality = card.nationality;
    shown.characterName = card.characterName;
  }
}

void registerWaitingRoom(engine::RoomRegistry& rooms) {
  rooms.add("room_mPlayWait", [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    auto& set = b.place<shell::object159>(kSetX, kSetY);
    set.image_xscale = set.image_yscale = kSetPictureScale;
    // The badge shares the picture's position and scale; changing one without the other would pull
    // them apart.
    auto& badge = b.place<shell::obj_tileUnlockNum>(kSetX, kSetY);
    badge.image_xscale = badge.image_yscale = kSetPictureScale;
    auto& map = b.place<shell::obj_map>(kMapX, kMapY);
    map.image_xscale = map.image_yscale = kLocationScale;
    // Steppers and save button are placed for everybody and remove themselves when this player is
    // not the host.
    b.place<obj_mplayTileDec>(kSetDecX, kSetStepperY);
    b.place<obj_mplayTileInc>(kSetIncX, kSetStepperY);
    b.place<obj_mplayRoomDec>(kMapDecX, kMapStepperY);
    b.place<obj_mplayRoomInc>(kMapIncX, kMapStepperY);
    b.place<obj_saveChanges>(kSaveX, kSaveY);
    b.place<obj_IsPartnered>(kPartneredX, kPartneredY);
    b.place<obj_mplayWaitBack>(kWaitBackX, kWaitBackY);
    b.place<obj_invFriendsBtn>(kInviteX, kInviteY);
    b.place<obj_wait4playerLbl>(kLabelX, kLabelY);
    b.place<shell::obj_loadLbl>(kBusyX, kBusyY);
  });
  // registerSocialRows wraps this action, so it must be set before that runs.
  shell::extensions().back.set("room_mPlayWait", leaveWaitingRoom);
}

}  // namespace online
