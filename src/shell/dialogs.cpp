/*
 * Opens, draws and closes the modal dialogs and runs the actions of their buttons. An opener
 * destroys the old dialog, creates the panel, which locks input and makes its buttons, and then
 * fills in the caption and condition. A button's release arms an alarm, and that alarm runs the
 * hook for the room or the invitation. Destroying a panel recomputes pauseEvents and removes the
 * buttons it made.
 */
#include "shell/dialogs.h"

#include "common/sprite_catalog.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/text_helpers.h"

namespace shell {
namespace {

constexpr int kPanelDepth = -9000;
constexpr int kButtonDepth = -9001;
constexpr int kButtonDelay = 2;
constexpr double kVeilAlpha = 0.2;
constexpr double kDefaultPanelWidth = 520, kDefaultPanelHeight = 300;
// The dialog buttons' area when their picture has not been drawn yet, about their centre.
constexpr engine::Box kButtonArea{-75, -26, 75, 26};

void giveButtonLook(obj_ConfirmParent& button, const char* sprite) {
  button.sprite_index = sprite;
  // A sprite missing from the catalog gives no area to hit, so the button gets a mask 150 wide and
  // 52 high.
  if (!common::findSprite(sprite)) button.mask = kButtonArea;
}

}  // namespace

// --- the family -------------------------------------------------------------------------------

void obj_ActionParent::create() {
  magnifiedViewOff(world());
  world().globals.pauseEvents = 1;
}

// DialogPanel overrides this without calling it, as restoreLock covers the busy label too.
void obj_ActionParent::destroy() {
  if (busyLabelShown(world())) world().globals.pauseEvents = 1;
}

double DialogPanel::panelWidth() const {
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return info ? info->width : kDefaultPanelWidth;
}

double DialogPanel::panelHeight() const {
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return info ? info->height : kDefaultPanelHeight;
}

void DialogPanel::create() {
  obj_ActionParent::create();
  sprite_index = "spr_dialogPanel";
  image_index = 1;
  image_speed = 0;
  depth = kPanelDepth;
  openedAtFrame_ = world().frameCount();
  const engine::RoomSetup& room = world().roomSetup();
  const object33* backdrop = world().findFirst<object33>();
  // Centred on the backdrop where there is one, otherwise on the room. In a room of 1024 by 640
  // with no backdrop, the default size of 520 by 300 gives x 252 and y 170.
  const double centreX = backdrop ? backdrop->x + backdrop->width() / 2 : room.width / 2.0;
  x = centreX - panelWidth() / 2;
  y = room.height / 2.0 - panelHeight() / 2;
  // Must come after x and y are set, because the buttons are placed relative to them.
  createButtons();
}

template <class B>
void DialogPanel::addButton(double heightFraction) {
  // With y 170 and height 300, the fraction 0.53 puts a button at y 329 and 0.8 puts one at 410.
  // Ids are kept rather than pointers, so a button that has gone is simply not found later.
  B& button = world().instance_create<B>(x + panelWidth() / 2, y + heightFraction * panelHeight());
  buttons_.push_back(button.id);
}

// The first rule that applies wins: an existing busy label decides by whether it is shown, then an
// open stats card keeps the lock, then room0 keeps it for KeepPaused. Otherwise input is unlocked.
void DialogPanel::restoreLock() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  const auto condition = static_cast<GameRoomCondition>(gameRoomCond);
  if (w.exists<obj_loadLbl>()) {
    g.pauseEvents = busyLabelShown(w) ? 1 : 0;
  } else if (extensions().statsCardHoldsLock && extensions().statsCardHoldsLock(w, condition)) {
    g.pauseEvents = 1;
  } else if (w.room() == "room0") {
    g.pauseEvents = condition == GameRoomCondition::KeepPaused ? 1 : 0;
  } else {
    g.pauseEvents = 0;
  }
}

void DialogPanel::destroy() {
  restoreLock();
  // Only this panel's own buttons: a panel that replaced it keeps the buttons it has just made.
  for (engine::InstanceId button : buttons_)
    if (engine::Instance* b = world().find(button)) b->instance_destroy();
}

void DialogPanel::roomEnd() {
  // The frame count tells a dialog opened in this very step from an older one. The new one and its
  // buttons persist into the next room; an older one is left to end with its room.
  const bool openedNow = openedAtFrame_ == world().frameCount();
  persistent = openedNow;
  for (engine::InstanceId button : buttons_)
    if (engine::Instance* b = world().find(button)) b->persistent = openedNow;
}

void DialogPanel::roomStart() {
  // Persistence is dropped on arrival, so the dialog does not follow into yet another room.
  persistent = false;
  for (engine::InstanceId button : buttons_)
    if (engine::Instance* b = world().find(button)) b->persistent = false;
}

void DialogPanel::draw() {
  engine::Renderer& r = world().renderer();
  const engine::RoomSetup& room = world().roomSetup();
  // The veil is drawn first so that it dims the room but not the panel or the caption.
  r.drawRect(0, 0, room.width, room.height, engine::kBlack, kVeilAlpha, false);
  drawSelf();
  const std::string shown = upperCase(caption);
  engine::TextDraw text;
  text.font = engine::fonts::kCaption;
  text.text = shown;
  text.x = x + panelWidth() / 2;
  text.y = y + 0.1 * panelHeight();
  text.halign = engine::HAlign::Centre;
  text.colour = engine::kWhite;
  r.drawText(text);
}

void oConfirmActionPanel::createButtons() {
  addButton<oYesBtn>(0.53);
  addButton<oNoBtn>(0.8);
}

void oMsgActionPanel::createButtons() { addButton<oOkBtn>(0.65); }

// --- the buttons -------------------------------------------------------------------------------

void obj_ConfirmParent::create() {
  image_index = 0;
  image_speed = 0;
  depth = kButtonDepth;
}

void obj_ConfirmParent::press() {
  image_index = 1;
  IsClicked = 1;
}

void obj_ConfirmParent::releaseAnywhere() {
  // Cancels a press let go elsewhere. For a release on the button, release() has to run before
  // this, since it needs IsClicked still at 1.
  if (static_cast<int>(image_index) != 1) return;
  image_index = 0;
  IsClicked = 0;
}

void obj_ConfirmParent::release() {
  if (IsClicked != 1) return;
  image_index = 0;
  IsClicked = 0;
  setAlarm(timerOnRelease(), kButtonDelay);
}

void oYesBtn::create() {
  obj_ConfirmParent::create();
  giveButtonLook(*this, "spr_yesBtn");
}

// The two invitations get timers of their own, and every other condition uses timer 0. With no
// question open the condition counts as ByRoom.
int oYesBtn::timerOnRelease() const {
  const auto* question = world().findFirst<oConfirmActionPanel>();
  const auto cond = question ? static_cast<ConfirmCondition>(question->cond) : ConfirmCondition::ByRoom;
  if (cond == ConfirmCondition::AcceptGameInvite) return 1;
  if (cond == ConfirmCondition::AcceptPartnerInvite) return 2;
  return 0;
}

void oYesBtn::alarm(int timer) {
  engine::World& w = world();
  // The dialog is not closed here, so closing it is up to the room's action. The invitation timers
  // below close it themselves, even when no invite hook is set.
  if (timer == 0) {
    extensions().yes.run(w.room(), w);
    return;
  }
  if (timer == 1 || timer == 2) {
    // Looked up again because the question may have gone since the release. The hook runs before
    // closeDialogs, as it is handed the question's own fields.
    const auto* question = w.findFirst<oConfirmActionPanel>();
    if (question && extensions().invite)
      extensions().invite(w, static_cast<ConfirmCondition>(question->cond), question->input, question->roomID);
    closeDialogs(w);
  }
}

void oNoBtn::create() {
  obj_ConfirmParent::create();
  giveButtonLook(*this, "spr_noBtn");
}

void oNoBtn::alarm(int timer) {
  if (timer != 0) return;
  engine::World& w = world();
  extensions().dismiss.run(w.room(), w);
  // Unlocked first, so that a busy label still showing locks again through the closing rule.
  w.globals.pauseEvents = 0;
  closeDialogs(w);
}

void oOkBtn::create() {
  obj_ConfirmParent::create();
  giveButtonLook(*this, "spr_okBtn");
}

void oOkBtn::alarm(int timer) {
  if (timer != 0) return;
  engine::World& w = world();
  extensions().dismiss.run(w.room(), w);
  closeDialogs(w);
}

// --- opening and closing -----------------------------------------------------------------------

void closeDialogs(engine::World& world) { world.destroyAll<obj_ActionParent>(); }

oConfirmActionPanel& openQuestion(engine::World& world, const std::string& caption, ConfirmCondition cond) {
  closeDialogs(world);
  // Creation runs create() at once, so caption and cond still have their defaults there and must
  // not be used in it.
  auto& panel = world.instance_create<oConfirmActionPanel>(0, 0);
  panel.caption = caption;
  panel.cond = static_cast<int>(cond);
  return panel;
}

oMsgActionPanel& openMessage(engine::World& world, const std::string& caption, GameRoomCondition gameRoomCond) {
  closeDialogs(world);
  auto& panel = world.instance_create<oMsgActionPanel>(0, 0);
  panel.caption = caption;
  // Set after creation as well; restoreLock reads it when the message closes.
  panel.gameRoomCond = static_cast<int>(gameRoomCond);
  return panel;
}

bool questionOpen(engine::World& world) { return world.exists<oConfirmActionPanel>(); }
bool messageOpen(engine::World& world) { return world.exists<oMsgActionPanel>(); }

}  // namespace shell
