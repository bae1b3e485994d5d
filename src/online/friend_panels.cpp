/*
 * Shows the friend list or the block list as a scrolling window of rows, in the lobby or, for
 * friends, in the waiting room too. The names live in the client's own vectors; the panel appends
 * its action rows to them and keeps start and index as the first and last visible entries. Arrows
 * only set a timer on the panel, whose alarm moves the window and rebuilds the rows. A row either
 * asks for a name, opens a choice panel or puts a question, while pauseEvents blocks further
 * clicks.
 */
#include "online/friend_panels.h"

#include <algorithm>

#include "common/sprite_catalog.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_choices.h"
#include "online/lobby.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/dialogs.h"
#include "shell/room_numbers.h"
#include "shell/text_helpers.h"

namespace online {
namespace {

constexpr int kPanelDepth = -40;
// With a row 40 high, the rows start 52 apart.
constexpr double kRowGap = 1.3;  // rows stand this many row heights apart
constexpr double kNameAbove = 20;
constexpr double kDownArrowAt = 0.72, kUpArrowAt = 0.20;
constexpr double kLobbyTitleAt = 0.05, kWaitingTitleAt = 0.08;
constexpr double kLobbyRefreshAt = 0.85, kWaitingRefreshAt = 0.90;
constexpr double kLobbyX = 45, kLobbyY = 74, kLobbyXScale = 1.05, kLobbyYScale = 1.3;
constexpr double kWaitingX = 400, kWaitingY = 70, kWaitingXScale = 1.3, kWaitingYScale = 1.55;

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

bool inRoom(const engine::World& world, common::RoomNumber room) { return world.room() == shell::roomName(room); }

bool waitingRoom(const engine::World& world) { return inRoom(world, common::RoomNumber::room_mPlayWait); }

// Only a count of exactly 1 takes the singular, so 0 gives "0 Friends Online".
std::string counted(int count, const char* one, const char* many) { return std::to_string(count) + (count == 1 ? one : many); }

// Gives the arrows their panel without their knowing its kind; the friend panel wins if both
// exist.
oFriendBlockParent* openPanel(engine::World& world) {
  if (auto* friends = world.findFirst<obj_friendPanel>()) return friends;
  return world.findFirst<obj_blockPanel>();
}

}  // namespace

// --- the panels ----------------------------------------------------------------------------------

void oFriendBlockParent::create() {
  // In the lobby the panel is the backdrop's size and lies on it, drawing nothing of its own.
  const shell::object33* backdrop = world().findFirst<shell::object33>();
  sprite_index = inWaitingRoom() || !backdrop ? "sResultsPanel" : backdrop->sprite_index;
  depth = kPanelDepth;
  const bool waiting = inWaitingRoom();
  image_xscale = waiting ? kWaitingXScale : kLobbyXScale;
  image_yscale = waiting ? kWaitingYScale : kLobbyYScale;
  // Needs the sprite and scales set above, since it measures the panel to place the arrow and the
  // rows.
  build();
}

double oFriendBlockParent::left() const { return x; }
double oFriendBlockParent::top() const { return y; }

// Adds the action rows to the client's own vector, not to a copy, so the list must hold only names
// on entry. A second build on the same contents would add them again and count the first set in
// tot. With 5 names and 2 action rows the vector grows to 7 and tot is 5. Without a client there
// is no list and nothing is built.
void oFriendBlockParent::build() {
  std::vector<std::string>* names = list();
  if (!names) return;
  const std::vector<std::string> actions = actionRows();
  names->insert(names->end(), actions.begin(), actions.end());
  tot = static_cast<int>(names->size() - actions.size());
  start = 0;
  incSize = kRowsShown;
  if (names->size() > static_cast<std::size_t>(kRowsShown)) {
    const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
    world().instance_create<object207>(left() + kDownArrowAt * w, top() + arrowsAt() * h);
    index = kRowsShown - 1;
  } else {
    // The whole list fits, so index is its last entry and timer 1 has nowhere to scroll. An empty
    // list gives -1, and makeRows() then makes no rows.
    index = static_cast<int>(names->size()) - 1;
  }
  makeRows();
}

void oFriendBlockParent::removeRows() { world().destroyAll<ListRow>(); }

// Replaces all visible rows with entries start to index, both included. Positions count from
// start, so the first visible entry sits in the top place however far the list has scrolled.
void oFriendBlockParent::makeRows() {
  removeRows();
  std::vector<std::string>* names = list();
  if (!names) return;
  const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
  const common::SpriteInfo* row = common::findSprite("spr_listRow");
  // If the sprite is not in the catalog the height is 0 and the rows all land on one spot.
  const double rowHeight = row ? row->height : 0;
  for (int k = start; k <= index && k < static_cast<int>(names->size()); ++k)
    makeRow(left() + w / 2, top() + firstRowAt() * h + (k - start) * kRowGap * rowHeight, (*names)[k]);
}

// Timer 1 scrolls down one entry, timer 2 scrolls up one, and timer 3 starts over from the list's
// present contents. If kRowsShown were 5 and the list held 7 entries, the window would go from 0-4
// to 1-5 and then 2-6, where index equals last and the down arrow goes.
void oFriendBlockParent::alarm(int timer) {
  engine::World& w = world();
  std::vector<std::string>* names = list();
  if (!names) return;
  const int last = static_cast<int>(names->size()) - 1;
  const double width = shell::spriteWidth(*this), height = shell::spriteHeight(*this);
  if (timer == 3) {
    // Both arrows go first: build() returns to the top, where no up arrow is wanted, and makes its
    // own down arrow if the list is too long.
    w.destroyAll<ListArrow>();
    build();
  } else if (timer == 1 && index != last) {
    ++start;
    index = start + kRowsShown - 1;
    makeRows();
    if (index >= last) w.destroyAll<object207>();
    // The up arrow appears with the first step down; the check keeps later steps from stacking
    // more of them.
    if (!w.exists<object208>()) w.instance_create<object208>(left() + kUpArrowAt * width, top() + arrowsAt() * height);
  } else if (timer == 2 && start > 0) {
    --start;
    index = start + kRowsShown - 1;
    makeRows();
    if (start == 0) w.destroyAll<object208>();
    if (!w.exists<object207>()) w.instance_create<object207>(left() + kDownArrowAt * width, top() + arrowsAt() * height);
  }
}

void oFriendBlockParent::destroy() {
  world().destroyAll<ListRow>();
  world().destroyAll<ListArrow>();
  world().destroyAll<obj_refreshBtn>();
}

void oFriendBlockParent::draw() {
  engine::World& w = world();
  // The title is centred on the panel by default. In the lobby the backdrop's position and size
  // replace these values when there is one.
  double titleX = x + shell::spriteWidth(*this) / 2, titleY = y + kWaitingTitleAt * shell::spriteHeight(*this);
  if (inWaitingRoom()) {
    drawSelf();
  } else if (const shell::object33* backdrop = w.findFirst<shell::object33>()) {
    titleX = backdrop->x + backdrop->width() / 2;
    titleY = backdrop->y + kLobbyTitleAt * backdrop->height();
  }
  const std::string shown = title();  // the draw refers to the text, not a copy
  engine::TextDraw text;
  text.font = engine::fonts::kBold;
  text.text = shown;
  text.x = titleX;
  text.y = titleY;
  text.halign = engine::HAlign::Centre;
  text.valign = engine::VAlign::Top;
  text.scale = 1.2;
  w.renderer().drawText(text);
}

void obj_friendPanel::create() {
  // Has to run first, because the button below is placed from the size of the sprite it sets.
  oFriendBlockParent::create();
  const double w = shell::spriteWidth(*this), h = shell::spriteHeight(*this);
  world().instance_create<obj_refreshBtn>(x + w / 2, y + (inWaitingRoom() ? kWaitingRefreshAt : kLobbyRefreshAt) * h);
}

std::vector<std::string>* obj_friendPanel::list() {
  oBroadClient* c = client(world());
  // Hands out the client's vector itself, so what build() appends is seen by all other users of
  // that list.
  return c ? &c->myFriendLlist : nullptr;
}

std::string obj_friendPanel::title() const {
  return counted(tot, " Friend Online", " Friends Online");
}

void obj_friendPanel::makeRow(double x, double y, const std::string& name) {
  world().instance_create<object206>(x, y).name = name;
}

double obj_friendPanel::firstRowAt() const { return inWaitingRoom() ? 0.28 : 0.25; }
double obj_friendPanel::arrowsAt() const { return inWaitingRoom() ? 0.85 : 0.80; }
bool obj_friendPanel::inWaitingRoom() const { return waitingRoom(world()); }

std::vector<std::string>* obj_blockPanel::list() {
  oBroadClient* c = client(world());
  return c ? &c->myBlockList : nullptr;
}

std::string obj_blockPanel::title() const { return counted(tot, " Blocked Player", " Blocked Players"); }

void obj_blockPanel::makeRow(double x, double y, const std::string& name) {
  world().instance_create<oBlockChoice>(x, y).name = name;
}

void openFriendPanel(engine::World& world) {
  const bool waiting = waitingRoom(world);
  // Only the lobby's page is cleared; in the waiting room the panel opens without removing
  // anything.
  if (!waiting) removeLobbyPage(world);
  world.instance_create<obj_friendPanel>(waiting ? kWaitingX : kLobbyX, waiting ? kWaitingY : kLobbyY);
}

void openBlockPanel(engine::World& world) {
  removeLobbyPage(world);
  world.instance_create<obj_blockPanel>(kLobbyX, kLobbyY);
}

// --- rows ----------------------------------------------------------------------------------------

void ListRow::create() {
  sprite_index = "spr_listRow";
  depth = kPanelDepth - 1;
}

void ListRow::press() {
  if (world().globals.pauseEvents != 0) return;
  image_index = 1;
  IsClicked = 1;
}

// Needs no lock test: a row armed before the lock was taken must still be disarmed.
void ListRow::releaseAnywhere() {
  if (IsClicked != 1) return;
  IsClicked = 0;
  image_index = 0;
}

void ListRow::release() {
  // The lock is tested again because it may have been taken since the press.
  if (IsClicked != 1 || world().globals.pauseEvents != 0) return;
  // Taken before act(), so no other row can react while a prompt, panel or question is open. The
  // prompt path gives it back in dialogAnswer().
  world().globals.pauseEvents = 1;
  image_index = 0;
  IsClicked = 0;
  act();
}

void ListRow::draw() {
  drawSelf();
  engine::TextDraw text;
  text.font = engine::fonts::kBold;
  text.text = name;
  text.x = x;
  text.y = y - kNameAbove;
  text.halign = engine::HAlign::Centre;
  text.valign = engine::VAlign::Middle;
  world().renderer().drawText(text);
}

// Keeps the request number so that dialogAnswer() can match the reply to this row; 0 means no
// answer is awaited.
void ListRow::ask(const std::string& prompt) { askRequest_ = world().get_string_async(prompt, ""); }

// Answers to other requests are ignored, and clearing askRequest_ makes a repeated answer
// harmless. A cancelled or empty prompt skips the lookup and goes straight to the lock.
void ListRow::dialogAnswer(int request, bool ok, const std::string& text) {
  if (askRequest_ == 0 || request != askRequest_) return;
  askRequest_ = 0;
  engine::World& w = world();
  if (ok && !text.empty()) {
    // The text is cut before it is escaped, so inputLimit applies to what was typed and not to
    // added escape characters.
    input = shell::escapeHash(shell::firstCharacters(text, static_cast<std::size_t>(inputLimit)));
    if (script_validateFriend(*this, kind())) shell::showBusyLabel(w);
  }
  // A refusal such as "already a friend!" opens a message, and the lock then stays held while that
  // message is up.
  if (!shell::messageOpen(w)) w.globals.pauseEvents = 0;
}

// Action rows share the list with real names and are told apart only by their text. Any other text
// is taken as a friend, whose panel depends on the room.
void object206::act() {
  engine::World& w = world();
  if (name == kAddFriendRow) return ask("Enter character name to add:");
  if (name == kRemoveFriendRow) return ask("Enter character name to remove:");
  shell::closeDialogs(w);
  if (waitingRoom(w))
    openFriendChoice<oFriendFullOptPanel>(w, name);
  else
    openFriendChoice<oFriendOptionPanel>(w, name);
}

void oBlockChoice::act() {
  if (name == kBlockRow) return ask("Enter character name to block:");
  shell::oConfirmActionPanel& question =
      shell::openQuestion(world(), "Unblock#" + name + "?", shell::ConfirmCondition::UnblockPlayer);
  // The question carries the name, so the answer does not depend on this row still existing.
  question.input = name;
}

// Returns true only when a request has been queued, which is the caller's cue to show the busy
// label. Kind 1 sets alarm15, kind 2 alarm16 and any other kind alarm24. Only kind 1 checks the
// friend list first.
bool script_validateFriend(ListRow& row, int kind) {
  if (row.input.empty()) return false;
  engine::World& w = row.world();
  oBroadClient* c = client(w);
  if (!c) return false;
  // The same converted name is used for the duplicate check and for the request.
  const std::string name = shell::string_ucfirst(row.input);
  if (kind == 1) {
    const auto& friends = c->myFriendLlist;
    if (std::find(friends.begin(), friends.end(), name) != friends.end()) {
      shell::closeDialogs(w);
      shell::openMessage(w, name + " already a friend!");
      return false;
    }
  }
  c->friendLookUp = name;
  (kind == 1 ? c->alarm15 : kind == 2 ? c->alarm16 : c->alarm24) = 2;
  return true;
}

// --- arrows and refresh --------------------------------------------------------------------------

void ListArrow::create() {
  sprite_index = down_ ? "spr_arrowDown" : "spr_arrowUp";
  depth = kPanelDepth - 1;
}

void ListArrow::release() {
  if (world().globals.pauseEvents != 0) return;
  // The scroll is left to the panel's alarm, which may destroy this arrow on reaching an end of
  // the list.
  if (oFriendBlockParent* panel = openPanel(world())) panel->setAlarm(down_ ? 1 : 2, 2);
}

void obj_refreshBtn::create() {
  sprite_index = "spr_refreshBtn";
  depth = kPanelDepth - 1;
}

void obj_refreshBtn::press() {
  if (world().globals.pauseEvents == 0) image_index = 1;
}

void obj_refreshBtn::releaseAnywhere() { image_index = 0; }

// The list is not touched here: with a friend panel open, the client's alarm17 is set to 2, and
// timer 3 of the panel is what rebuilds the rows.
void obj_refreshBtn::release() {
  engine::World& w = world();
  if (w.globals.pauseEvents != 0) return;
  image_index = 0;
  shell::showBusyLabel(w);
  if (w.exists<obj_friendPanel>())
    if (oBroadClient* c = client(w)) c->alarm17 = 2;
}

}  // namespace online
