/*
 * Shows the player's and partner's names in the lobby and runs the friend, block and leave buttons
 * beside them. ObjPartnerInfo makes the buttons and stripes when it is created and removes them
 * when it is destroyed, and its alarms add or drop the leave button in between. The buttons place
 * themselves by fractions of the backdrop. Their actions hand the work to oBroadClient by setting
 * one of its alarm fields, and do nothing when there is no client.
 */
#include "online/partner_panel.h"

#include "engine/fonts.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_panels.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/sound_effects.h"

namespace online {
namespace {

constexpr double kStripeX = 72, kStripeYs[] = {192, 262};
constexpr double kStripeWidth = 460, kStripeHeight = 3;
constexpr double kNamesAt = 0.36, kPlayerLineAt = 0.05, kPartnerLineAt = 0.10;
const engine::Colour kGreen{0, 128, 0};

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

const std::string& partnerName(engine::World& world) {
  // The function returns a reference, so the fallback must outlive the call. Callers see the same
  // empty name whether there is no client or no partner.
  static const std::string none;
  const oBroadClient* c = client(world);
  return c ? c->partnerName : none;
}

void drawLine(engine::World& w, const shell::object33& backdrop, double down, const std::string& label,
              const std::string& name) {
  // x is where label and name meet: the label ends there and the name begins there. With a
  // backdrop at x 0 and 1000 wide, that is 360 for both lines, whatever the label's length.
  const double x = backdrop.x + kNamesAt * backdrop.width(), y = backdrop.y + down * backdrop.height();
  engine::TextDraw caption;
  caption.font = engine::fonts::kBold;
  caption.text = label;
  caption.x = x;
  caption.y = y;
  caption.halign = engine::HAlign::Right;
  w.renderer().drawText(caption);
  caption.text = name;
  caption.halign = engine::HAlign::Left;
  caption.colour = kGreen;
  w.renderer().drawText(caption);
}

}  // namespace

void ObjPartnerInfo::create() {
  engine::World& w = world();
  // The player's name is copied once here, while the partner's is read from the client at each
  // draw and so follows changes by itself.
  Text = w.globals.userName;
  w.instance_create<oPartnerUp>(0, 0);
  w.instance_create<oBlockedPlayers>(0, 0);
  for (const double stripeY : kStripeYs) w.instance_create<oPinStripe>(kStripeX, stripeY);
  // Covers a partnership that already exists when the page is made; later changes come through the
  // alarms.
  if (!partnerName(w).empty()) w.instance_create<oLeavePartner>(0, 0);
}

// Removal goes by type, not by remembered instance, so this panel must be the only one: destroying
// a second would take the first one's buttons too.
void ObjPartnerInfo::destroy() {
  engine::World& w = world();
  w.destroyAll<oPartnerUp>();
  w.destroyAll<oBlockedPlayers>();
  w.destroyAll<oLeavePartner>();
  w.destroyAll<oPinStripe>();
}

void ObjPartnerInfo::alarm(int timer) {
  engine::World& w = world();
  // create() may already have made the leave button, and the test keeps a second from being laid
  // over it.
  if (timer == 0 && !w.exists<oLeavePartner>()) w.instance_create<oLeavePartner>(0, 0);
  if (timer == 1) w.destroyAll<oLeavePartner>();
}

void ObjPartnerInfo::draw() {
  engine::World& w = world();
  const shell::object33* backdrop = w.findFirst<shell::object33>();
  if (!backdrop) return;
  drawLine(w, *backdrop, kPlayerLineAt, "Player name: ", Text);
  if (!partnerName(w).empty()) drawLine(w, *backdrop, kPartnerLineAt, "Partner name: ", partnerName(w));
}

void oPinStripe::draw() {
  world().renderer().drawRect(x, y, x + kStripeWidth, y + kStripeHeight, engine::Colour{200, 170, 90}, 1, false);
}

LobbyListButton::LobbyListButton(const char* sprite, double across, double down, double scale)
    : sprite_(sprite), across_(across), down_(down), scale_(scale) {}

void LobbyListButton::create() {
  sprite_index = sprite_;
  image_xscale = image_yscale = scale_;
  // On a backdrop at 0, 0 that is 1000 by 500, the friend button's fractions 0.30 and 0.24 give
  // 300, 120. With no backdrop the button stays at the point it was created with.
  if (const shell::object33* backdrop = world().findFirst<shell::object33>()) {
    x = backdrop->x + across_ * backdrop->width();
    y = backdrop->y + down_ * backdrop->height();
  }
}

void LobbyListButton::press() {
  // The press stops here before the base button sees it, so none of its press handling runs.
  if (!world().exists<obj_friendPanel>()) shell::Button::press();
}

oPartnerUp::oPartnerUp() : LobbyListButton("spr_friendsBtn", 0.30, 0.24, 0.9) {}

void oPartnerUp::act() {
  engine::World& w = world();
  oBroadClient* c = client(w);
  // Leaves before the pause and the busy label are set, since without a client no request would
  // follow them.
  if (!c) return;
  w.globals.pauseEvents = 1;
  shell::showBusyLabel(w);
  showPanel = 1;
  c->alarm17 = 2;
}

oBlockedPlayers::oBlockedPlayers() : LobbyListButton("spr_blockedBtn", 0.70, 0.24, 0.9) {}

void oBlockedPlayers::act() {
  engine::World& w = world();
  oBroadClient* c = client(w);
  if (!c) return;
  shell::showBusyLabel(w);
  c->alarm23 = 2;
}

oLeavePartner::oLeavePartner() : LobbyListButton("spr_leavePartnerBtn", 0.70, 0.13, 0.8) {}

void oLeavePartner::act() {
  // The leave button and the partner's name stay as they are here; the button goes on
  // ObjPartnerInfo's alarm 1 or with the panel.
  if (oBroadClient* c = client(world())) c->alarm22 = 2;
}

}  // namespace online
